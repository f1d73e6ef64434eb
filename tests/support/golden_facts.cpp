// Writes the golden table for scripts: golden_facts sh FILE gives bash to source, golden_facts json FILE
// the JSON that the browser and Python tests read. Both hold the same facts under the same names.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Golden.h"
#include "support/GoldenTexts.h"
#include "table/Geometry.h"

namespace {

using namespace valimbo::golden;

std::vector<std::pair<const char*, std::string>> IdentityTexts() {
    return {{"caption", Caption()},
            {"web_link_text", WebLinkText()},
            {"web_url", WebUrl()},
            {"mail_link_text", MailLinkText()},
            {"mail_url", MailUrl()},
            {"about_description", AboutDescription()},
            {"spoken_separator", SpokenSeparator}};
}

std::string Numbers(const Box& box) {
    return std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.width) + " " +
           std::to_string(box.height);
}

std::string Numbers(const Colour& colour) {
    return std::to_string(colour.red) + " " + std::to_string(colour.green) + " " +
           std::to_string(colour.blue);
}

const std::pair<const char*, Colour> Colours[] = {
    {"cream", Cream},
    {"white", White},
    {"black", Black},
    {"board_grey", BoardGrey},
    {"prompt_red", PromptRed},
    {"link_navy", LinkNavy},
    {"panel_face", PanelFace},
    {"case_face", CaseFace},
    {"key_magenta", KeyMagenta},
    {"bevel_highlight", BevelHighlight},
    {"bevel_shadow", BevelShadow},
};

const std::pair<const char*, Box> SingleBoxes[] = {
    {"main_window", MainWindow},
    {"player_case_lying", PlayerCaseLying},
    {"player_case_standing", PlayerCaseStanding},
    {"prompt", Prompt},
    {"face_square", FaceSquare},
    {"about_window", {0, 0, AboutWidth, AboutHeight}},
};

std::string Upper(std::string_view key) {
    std::string upper(key);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Bash: single quotes, a quote inside closed, escaped and opened again.
std::string Shell(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// JSON: a string, with the quote, the backslash and control characters escaped; the texts are UTF-8,
// which JSON is.
std::string Json(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void WriteShell(std::ostream& out) {
    out << "#!/usr/bin/env bash\n"
           "# What the tests expect the player to see, for test scripts to source. Made by the build.\n"
           "# shellcheck disable=SC2034\n";
    for (const Tongue& tongue : Tongues) {
        const std::string name(valimbo::table::CodeOf(tongue.language));
        const Words* words = tongue.words;
        out << "declare -gA golden_" << name << "=(\n";
        for (const NamedText& e : NamedTexts)
            out << "    [" << e.name << "]=" << Shell(words->*e.words) << "\n";
        out << ")\n";
        out << "declare -ga golden_" << name << "_prizes=(''";
        for (const char* prize : words->prizes) out << " " << Shell(prize);
        out << ")\n";
    }
    for (const auto& [key, text] : IdentityTexts()) out << "golden_" << key << "=" << Shell(text) << "\n";
    // Boxes are "left top width height"; the numbered ones are indexed from 1.
    const auto list = [&out](const char* name, const std::array<Box, 22>& boxes) {
        out << "declare -ga golden_" << name << "=(''";
        for (const Box& box : boxes) out << " '" << Numbers(box) << "'";
        out << ")\n";
    };
    list("cases", Cases);
    list("prize_labels", PrizeLabels);
    list("board_entries", BoardEntries);
    out << "declare -ga golden_buttons=(''";
    for (const Box& box : Buttons) out << " '" << Numbers(box) << "'";
    out << ")\n";
    for (const auto& [key, box] : SingleBoxes) out << "golden_" << key << "='" << Numbers(box) << "'\n";
    out << "declare -gA golden_about_controls=(\n";
    for (const AboutControl& control : AboutControls)
        out << "    [" << control.name << "]='" << Numbers(control.box) << "'\n";
    out << ")\n";
    for (const auto& [key, colour] : Colours) out << "golden_" << key << "='" << Numbers(colour) << "'\n";
    out << "declare -gA golden_controls=(\n"
        << "    [case_prefix]=" << Shell(valimbo::table::CaseNamePrefix) << "\n"
        << "    [prize_label_prefix]=" << Shell(valimbo::table::PrizeLabelNamePrefix) << "\n"
        << "    [board_entry_prefix]=" << Shell(valimbo::table::BoardEntryNamePrefix) << "\n"
        << "    [player_case]=" << Shell(valimbo::table::PlayerCaseName) << "\n"
        << "    [prompt]=" << Shell(valimbo::table::PromptName) << "\n)\n";
    out << "declare -ga golden_controls_buttons=(''";
    for (const valimbo::table::ButtonRow& row : valimbo::table::Buttons) out << " " << Shell(row.name);
    out << ")\n";
}

// One object; boxes are [left, top, width, height], colours [red, green, blue], and the numbered lists
// start with a null, so that slot n is at [n].
void WriteJson(std::ostream& out) {
    const auto array = [](const Box& box) {
        return "[" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
               std::to_string(box.width) + ", " + std::to_string(box.height) + "]";
    };
    const auto list = [&array](const auto& boxes) {
        std::string text = "[null";
        for (const Box& box : boxes) text += ", " + array(box);
        return text + "]";
    };
    out << "{\n";
    for (const Tongue& tongue : Tongues) {
        const Words* words = tongue.words;
        out << "  \"" << Upper(tongue.name) << "\": {\n";
        for (const NamedText& e : NamedTexts)
            out << "    \"" << e.name << "\": " << Json(words->*e.words) << ",\n";
        out << "    \"prizes\": [null";
        for (const char* prize : words->prizes) out << ", " << Json(prize);
        out << "]\n  },\n";
    }
    for (const auto& [key, text] : IdentityTexts())
        out << "  \"" << Upper(key) << "\": " << Json(text) << ",\n";
    out << "  \"CASES\": " << list(Cases) << ",\n";
    out << "  \"PRIZE_LABELS\": " << list(PrizeLabels) << ",\n";
    out << "  \"BOARD_ENTRIES\": " << list(BoardEntries) << ",\n";
    out << "  \"BUTTONS\": " << list(Buttons) << ",\n";
    for (const auto& [key, box] : SingleBoxes) out << "  \"" << Upper(key) << "\": " << array(box) << ",\n";
    out << "  \"ABOUT_CONTROLS\": {";
    const char* separator = "\n";
    for (const AboutControl& control : AboutControls) {
        out << separator << "    \"" << control.name << "\": " << array(control.box);
        separator = ",\n";
    }
    out << "\n  }";
    // The main window's controls by the names the table gives them, the same in every front end.
    out << ",\n  \"CONTROLS\": {\"case_prefix\": " << Json(valimbo::table::CaseNamePrefix)
        << ", \"prize_label_prefix\": " << Json(valimbo::table::PrizeLabelNamePrefix)
        << ", \"board_entry_prefix\": " << Json(valimbo::table::BoardEntryNamePrefix)
        << ", \"player_case\": " << Json(valimbo::table::PlayerCaseName)
        << ", \"prompt\": " << Json(valimbo::table::PromptName) << ", \"buttons\": [";
    for (std::size_t n = 0; n < valimbo::table::Buttons.size(); ++n)
        out << (n == 0 ? "" : ", ") << Json(valimbo::table::Buttons[n].name);
    out << "]}";
    for (const auto& [key, colour] : Colours) {
        out << ",\n  \"" << Upper(key) << "\": [" << colour.red << ", " << colour.green << ", " << colour.blue
            << "]";
    }
    out << "\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "sh") != 0 && std::strcmp(argv[1], "json") != 0)) {
        std::cerr << "usage: golden_facts sh|json FILE\n";
        return 2;
    }
    std::ofstream out(argv[2]);
    if (std::strcmp(argv[1], "sh") == 0)
        WriteShell(out);
    else
        WriteJson(out);
    out.close();
    if (!out) {
        std::cerr << "golden_facts: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
