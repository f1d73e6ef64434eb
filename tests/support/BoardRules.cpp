/*
 * Checks a game state and the screen drawn for it, and tells the first broken rule as text, with
 * an empty string for none. BoardViolation judges one moment alone: it tests the state first and
 * then compares pictures, labels and entries with it. BoardHistory adds what one moment cannot
 * tell, so its Follow must take in a deal first and then the later events in order, as Check
 * relies on the faces and prizes recorded there. A 0 in CaseContents means an opened slot
 * throughout.
 */
#include "support/BoardRules.h"

#include <algorithm>

#include "core/BoardView.h"
#include "support/Golden.h"

namespace valimbo::test {

namespace {

// Starts with a space because it is appended to a control's name, as in "case picture 4 is
// hidden".
std::string Shown(bool shown) {
    return shown ? " is shown" : " is hidden";
}

// Tests the state without the screen. When it returns "", each slot holds 0 or a prize index in
// 1..CaseCount and no prize is held twice, which lets BoardViolation use the contents as array
// indexes.
std::string StateViolation(const GameState& s) {
    if (s.OpenedCount < 0 || s.OpenedCount > CaseCount - 1) return "OpenedCount out of 0..21";
    if (s.ChoosingCase && s.OpenedCount != 0) return "cases opened while choosing";
    OneBased<bool> inPlay{};
    int closed = 0;
    for (int slot = 1; slot <= CaseCount; ++slot) {
        const int prize = s.CaseContents[slot];
        if (prize == 0) continue;
        if (prize < 1 || prize > CaseCount) return "slot " + std::to_string(slot) + " holds no prize index";
        // The range test above has to come first, since prize is the index here.
        if (inPlay[prize]) return "prize " + std::to_string(prize) + " is in two cases";
        inPlay[prize] = true;
        ++closed;
    }
    // The player's own case counts as unopened: with OpenedCount 3, 19 of the 22 slots must still
    // hold a prize.
    if (closed != CaseCount - s.OpenedCount) return "the unopened cases do not match OpenedCount";
    // While a case is still being chosen PlayerSlot means nothing here, so its value is left
    // unchecked. The range tests stand before the lookup that uses it as an index.
    if (!s.ChoosingCase &&
        (s.PlayerSlot < 1 || s.PlayerSlot > CaseCount || s.CaseContents[s.PlayerSlot] == 0)) {
        return "the player's case is not an unopened slot";
    }
    return "";
}

}  // namespace

std::vector<int> ClickableTags(const ScreenModel& screen) {
    std::vector<int> tags;
    for (int slot = 1; slot <= CaseCount; ++slot) {
        // Takes the tag from the picture and not the slot number. With slots 2 and 5 shown beside
        // the player's case, the result is their two tags and then PlayerCaseTag.
        if (screen.cases[slot].visible) tags.push_back(screen.cases[slot].tag);
    }
    if (screen.playerCaseVisible) tags.push_back(PlayerCaseTag);
    return tags;
}

std::string BoardViolation(const GameState& s, const ScreenModel& screen) {
    if (std::string problem = StateViolation(s); !problem.empty()) return problem;

    OneBased<bool> inPlay{};
    for (int slot = 1; slot <= CaseCount; ++slot) {
        if (s.CaseContents[slot] != 0) inPlay[s.CaseContents[slot]] = true;
    }
    std::vector<std::string> labelTexts;
    std::vector<std::string> leftBoard;
    for (int n = 1; n <= CaseCount; ++n) {
        const std::string number = std::to_string(n);
        const bool opened = s.CaseContents[n] == 0;
        // The player's slot is unopened, yet its picture must be hidden in the row, as the case is
        // shown by the player's picture instead.
        const bool own = !s.ChoosingCase && n == s.PlayerSlot;
        const ScreenModel::CasePicture& picture = screen.cases[n];
        if (picture.visible != (!opened && !own)) return "case picture " + number + Shown(picture.visible);
        if (picture.tag != n) return "the tag of case picture " + number;
        if (screen.prizeLabels[n].has_value() != opened) {
            return "prize label " + number + Shown(screen.prizeLabels[n].has_value());
        }
        // The label is known to be present here: the test above has returned unless it is shown
        // exactly when the slot is opened.
        if (opened) labelTexts.push_back(*screen.prizeLabels[n]);
        const std::optional<std::string>& entry = screen.boardEntries[n];
        if (entry.has_value() != inPlay[n]) return "board entry " + number + Shown(entry.has_value());
        if (inPlay[n] && *entry != golden::Prize(n)) {
            return "board entry " + number + " shows \"" + *entry + "\"";
        }
        if (!inPlay[n]) leftBoard.push_back(golden::Prize(n));
    }
    // Without history it is unknown which label belongs to which prize, so only the two
    // collections are compared. If slots 4 and 9 show prizes 7 and 2, the labels come in the order
    // 7, 2 and the missing entries as 2, 7; sorting makes them equal.
    std::sort(labelTexts.begin(), labelTexts.end());
    std::sort(leftBoard.begin(), leftBoard.end());
    if (labelTexts != leftBoard) return "opened cases do not show the prizes that left the board";
    // The player's case and the pick prompt are opposites: equality is the error for the first,
    // inequality for the second.
    if (screen.playerCaseVisible == s.ChoosingCase)
        return "the player's case picture" + Shown(screen.playerCaseVisible);
    if (screen.pickPromptVisible != s.ChoosingCase)
        return "the pick prompt" + Shown(screen.pickPromptVisible);
    return "";
}

std::string BoardHistory::Follow(const GameState& before, const GameState& after, const ScreenModel& screen,
                                 bool dealt) {
    // A deal restarts the history, so before is not looked at. Faces are stored by prize, not by
    // slot: if slot 3 is dealt prize 20 and face 3, faceOfPrize_[20] becomes 3 and still holds if
    // that prize later sits in another slot.
    if (dealt) {
        OneBased<bool> faces{};
        for (int n = 1; n <= CaseCount; ++n) {
            const int face = screen.cases[n].face;
            if (face < 1 || face > CaseCount || faces[face])
                return "a deal did not paint each slot a face of its own";
            faces[face] = true;
            faceOfPrize_[after.CaseContents[n]] = face;
            shownPrize_[n] = 0;
        }
        return Check(after, screen);
    }
    // Exactly the prizes that left play in this event are the ones that newly opened cases show.
    std::vector<int> opened;
    OneBased<bool> wasInPlay{};
    OneBased<bool> inPlay{};
    for (int n = 1; n <= CaseCount; ++n) {
        if (before.CaseContents[n] != 0 && after.CaseContents[n] == 0) opened.push_back(n);
        if (before.CaseContents[n] != 0) wasInPlay[before.CaseContents[n]] = true;
        if (after.CaseContents[n] != 0) inPlay[after.CaseContents[n]] = true;
    }
    std::vector<int> left;
    for (int k = 1; k <= CaseCount; ++k) {
        if (wasInPlay[k] && !inPlay[k]) left.push_back(k);
    }
    // An event may open one case or none. Prizes that merely change places between closed slots
    // give 0 opened and 0 left, and pass.
    if (opened.size() > 1 || left.size() != opened.size()) {
        return "one event opened " + std::to_string(opened.size()) + " cases and took " +
               std::to_string(left.size()) + " prizes out of play";
    }
    // The prize comes from what left play, not from what the slot held before. If slot 4 held 7
    // and slot 9 held 2, and afterwards slot 4 is open and slot 9 holds 7, then slot 4 must show
    // prize 2.
    if (opened.size() == 1) shownPrize_[opened[0]] = left[0];
    return Check(after, screen);
}

std::string BoardHistory::Check(const GameState& s, const ScreenModel& screen) const {
    for (int n = 1; n <= CaseCount; ++n) {
        if (s.CaseContents[n] != 0) continue;
        const std::string number = std::to_string(n);
        // 0 is no prize index, so it marks a slot that Follow has not seen opening since the deal.
        if (shownPrize_[n] == 0) return "case " + number + " is open, but no event opened it";
        // A hidden label has no value and so differs from any prize text; it is reported here as
        // showing "".
        if (screen.prizeLabels[n] != golden::Prize(shownPrize_[n])) {
            return "prize label " + number + " shows \"" + screen.prizeLabels[n].value_or("") +
                   "\", not the prize its case held";
        }
    }
    if (!s.ChoosingCase) {
        // Goes from the player's slot to the prize in it now, and from that prize to the face it
        // was dealt with. PlayerSlot must be a valid unopened slot, as StateViolation demands.
        const int held = faceOfPrize_[s.CaseContents[s.PlayerSlot]];
        if (screen.playerFace != held) {
            return "the player's case shows face " + std::to_string(screen.playerFace) + ", not " +
                   std::to_string(held) + ", that of the case whose prize the player holds";
        }
    }
    return "";
}

}  // namespace valimbo::test
