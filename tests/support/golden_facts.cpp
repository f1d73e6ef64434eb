// Writes the golden table for scripts: golden_facts sh FILE gives bash to source, golden_facts py FILE
// a Python module. Both hold the same facts under the same names.
#include <cctype>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Golden.h"

namespace {

using namespace valimbo::golden;

struct Entry {
    const char* key;
    const char* Words::*text;
};

constexpr Entry WordEntries[] = {
    {"pick_prompt", &Words::pickPrompt},
    {"new_game", &Words::newGame},
    {"about", &Words::about},
    {"exit", &Words::exit},
    {"exchange_question", &Words::exchangeQuestion},
    {"exchange_caption", &Words::exchangeCaption},
    {"offer_prefix", &Words::offerPrefix},
    {"offer_caption", &Words::offerCaption},
    {"winnings_prefix", &Words::winningsPrefix},
    {"winnings_caption", &Words::winningsCaption},
    {"yes_button", &Words::yesButton},
    {"no_button", &Words::noButton},
    {"ok_button", &Words::okButton},
    {"about_caption", &Words::aboutCaption},
    {"about_close", &Words::aboutClose},
    {"about_title", &Words::aboutTitle},
    {"about_version", &Words::aboutVersion},
    {"about_programming", &Words::aboutProgramming},
    {"about_mail", &Words::aboutMail},
    {"player_case_description", &Words::playerCaseDescription},
    {"spoken_pick", &Words::spokenPick},
    {"spoken_opening", &Words::spokenOpening},
    {"spoken_exchange", &Words::spokenExchange},
    {"spoken_keep", &Words::spokenKeep},
    {"prize_list_name", &Words::prizeListName},
    {"about_window_name", &Words::aboutWindowName},
    {"close_name", &Words::closeName},
    {"web_link_name", &Words::webLinkName},
    {"mail_link_name", &Words::mailLinkName},
};

std::vector<std::pair<const char*, std::string>> IdentityTexts() {
    return {{"caption", Caption()},
            {"web_link_text", WebLinkText()},
            {"web_url", WebUrl()},
            {"mail_link_text", MailLinkText()},
            {"mail_url", MailUrl()}};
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
    {"cream", Cream},          {"white", White},          {"black", Black},
    {"board_grey", BoardGrey}, {"prompt_red", PromptRed}, {"link_navy", LinkNavy},
    {"panel_face", PanelFace}, {"case_face", CaseFace},   {"key_magenta", KeyMagenta},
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

// Python: a string literal; the texts are UTF-8, which a module's source is by default.
std::string Python(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

void WriteShell(std::ostream& out) {
    out << "#!/usr/bin/env bash\n"
           "# What the tests expect the player to see, for test scripts to source. Made by the build.\n"
           "# shellcheck disable=SC2034\n";
    for (const auto& [name, words] : {std::pair{"ru", &Russian}, std::pair{"en", &English}}) {
        out << "declare -gA golden_" << name << "=(\n";
        for (const Entry& e : WordEntries) out << "    [" << e.key << "]=" << Shell(words->*e.text) << "\n";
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
}

void WritePython(std::ostream& out) {
    out << "\"\"\"What the tests expect the player to see, for Python tests. Made by the build.\"\"\"\n\n";
    for (const auto& [name, words] : {std::pair{"RUSSIAN", &Russian}, std::pair{"ENGLISH", &English}}) {
        out << name << " = {\n";
        for (const Entry& e : WordEntries)
            out << "    \"" << e.key << "\": " << Python(words->*e.text) << ",\n";
        out << "    \"prizes\": [None";
        for (const char* prize : words->prizes) out << ", " << Python(prize);
        out << "],\n}\n";
    }
    for (const auto& [key, text] : IdentityTexts()) {
        out << Upper(key) << " = " << Python(text) << "\n";
    }
    const auto tuple = [](const Box& box) {
        return "(" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
               std::to_string(box.width) + ", " + std::to_string(box.height) + ")";
    };
    // (left, top, width, height); the numbered ones are indexed from 1.
    const auto list = [&out, &tuple](const char* name, const std::array<Box, 22>& boxes) {
        out << name << " = [None";
        for (const Box& box : boxes) out << ", " << tuple(box);
        out << "]\n";
    };
    list("CASES", Cases);
    list("PRIZE_LABELS", PrizeLabels);
    list("BOARD_ENTRIES", BoardEntries);
    out << "BUTTONS = [None";
    for (const Box& box : Buttons) out << ", " << tuple(box);
    out << "]\n";
    for (const auto& [key, box] : SingleBoxes) {
        out << Upper(key) << " = " << tuple(box) << "\n";
    }
    out << "ABOUT_CONTROLS = {\n";
    for (const AboutControl& control : AboutControls)
        out << "    \"" << control.name << "\": " << tuple(control.box) << ",\n";
    out << "}\n";
    for (const auto& [key, colour] : Colours) {
        out << Upper(key) << " = (" << colour.red << ", " << colour.green << ", " << colour.blue << ")\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "sh") != 0 && std::strcmp(argv[1], "py") != 0)) {
        std::cerr << "usage: golden_facts sh|py FILE\n";
        return 2;
    }
    std::ofstream out(argv[2]);
    if (std::strcmp(argv[1], "sh") == 0)
        WriteShell(out);
    else
        WritePython(out);
    out.close();
    if (!out) {
        std::cerr << "golden_facts: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
