// What the tests expect the player to see, written out by hand once: texts in every language, every
// control's box, the colours and fonts. Tests compare the program against this, never against its own
// table; the shell tests get the same facts from golden.sh made from it, the browser and Python tests
// from golden.json.
#pragma once

#include <array>
#include <string>

namespace valimbo::golden {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

struct Colour {
    int red;
    int green;
    int blue;
};

struct Font {
    const char* family;
    int pixelSize;
    bool bold = false;
    bool underline = false;
};

// Every text of the interface in one language. Those of the game's identity (the author's name and
// addresses) are made by the functions below the columns.
struct Words {
    const char* pickPrompt;
    const char* newGame;
    const char* about;
    const char* exit;
    const char* exchangeQuestion;
    const char* exchangeCaption;
    const char* offerPrefix;
    const char* offerCaption;
    const char* winningsPrefix;
    const char* winningsCaption;
    // The boxes' buttons, with & before the letter that presses one by key.
    const char* yesButton;
    const char* noButton;
    const char* okButton;
    std::array<const char*, 22> prizes;  // prize k at [k - 1]
    const char* aboutCaption;
    const char* aboutClose;
    const char* aboutTitle;
    const char* aboutVersion;
    const char* aboutProgramming;
    const char* aboutMail;
    // Spoken beside what is shown; %1, %2 stand for numbers and prizes.
    const char* playerCaseDescription;
    const char* spokenPick;
    const char* spokenOpening;
    const char* spokenExchange;
    const char* spokenKeep;
    const char* prizeListName;
    const char* aboutWindowName;
    const char* closeName;
    const char* webLinkName;
    const char* mailLinkName;
    // When the game stops on a fault (%1 the check and its place), and the page before it has loaded.
    const char* faultStopped;
    const char* pageStopped;
    const char* pageLoading;
    const char* pageLoadFailed;
    const char* pageReload;
    const char* pageSeedRefused;
    const char* pageSeedTwice;
    const char* pageStorageOff;
    const char* pageDescription;
};

inline constexpr Words Russian{
    .pickPrompt = "Выбери свой чемодан",
    .newGame = "New game",
    .about = "About...",
    .exit = "Exit",
    .exchangeQuestion = "Обменять чемоданы?",
    .exchangeCaption = "Обмен",
    .offerPrefix = "Предложение банка: ",
    .offerCaption = "Звонок из банка",
    .winningsPrefix = "Выигрыш: ",
    .winningsCaption = "Incoming",
    .yesButton = "&Да",
    .noButton = "&Нет",
    .okButton = "OK",
    .prizes = {"0.01",   "Щетка",  "1",      "5",      "Гиря",    "10",     "100",   "500",
               "1000",   "2500",   "5000",   "10000",  "15000",   "25000",  "50000", "100000",
               "200000", "300000", "500000", "750000", "1000000", "3000000"},
    .aboutCaption = "Form2",
    .aboutClose = "[X]",
    .aboutTitle = "Valimbo",
    .aboutVersion = "v1.0 beta",
    .aboutProgramming = "Programming:",
    .aboutMail = "Mail:",
    .playerCaseDescription = "твой чемодан",
    .spokenPick = "Твой чемодан: %1",
    .spokenOpening = "Чемодан %1: %2",
    .spokenExchange = "Обмен: теперь твой чемодан %1",
    .spokenKeep = "Без обмена: твой чемодан %1",
    .prizeListName = "Призы в игре",
    .aboutWindowName = "О программе",
    .closeName = "Закрыть",
    .webLinkName = "Сайт автора: %1",
    .mailLinkName = "Почта автора: %1",
    .faultStopped = "Игра остановилась из-за внутренней ошибки: %1",
    .pageStopped = "Игра остановилась: перезагрузите страницу",
    .pageLoading = "Загрузка игры…",
    .pageLoadFailed = "Игра не загрузилась: проверьте соединение",
    .pageReload = "Загрузить снова",
    .pageSeedRefused =
        "В адресе нет такой игры: «%1» — не номер игры. Номер игры — целое число от 0 до 4294967295.",
    .pageSeedTwice = "В адресе указано больше одной игры.",
    .pageStorageOff =
        "Браузер не сохраняет игру: его хранилище отключено или заполнено. Играть можно, но после "
        "перезагрузки игра начнется заново.",
    .pageDescription =
        "Игра в 22 чемодана с призами и звонки из банка: выбери свой чемодан, открывай остальные, соглашайся "
        "на предложение банка или играй до конца",
};

// English where the Russian texts are Russian; the rest is the same in both.
inline constexpr Words English = [] {
    Words words = Russian;
    words.pickPrompt = "Pick your case";
    words.exchangeQuestion = "Swap cases?";
    words.exchangeCaption = "Swap";
    words.offerPrefix = "The bank offers: ";
    words.offerCaption = "Call from the bank";
    words.winningsPrefix = "You win: ";
    words.yesButton = "&Yes";
    words.noButton = "&No";
    words.prizes[1] = "Brush";
    words.prizes[4] = "Weight";
    words.playerCaseDescription = "your case";
    words.spokenPick = "Your case: %1";
    words.spokenOpening = "Case %1: %2";
    words.spokenExchange = "Swapped: your case is now %1";
    words.spokenKeep = "No swap: your case is still %1";
    words.prizeListName = "Prizes in play";
    words.aboutWindowName = "About";
    words.closeName = "Close";
    words.webLinkName = "Author's web site: %1";
    words.mailLinkName = "Mail to the author: %1";
    words.faultStopped = "The game stopped on an internal fault: %1";
    words.pageStopped = "The game stopped: reload the page";
    words.pageLoading = "Loading the game…";
    words.pageLoadFailed = "The game did not load: check the connection";
    words.pageReload = "Reload";
    words.pageSeedRefused =
        "This address names no game: '%1' is not a game number. A game number is a whole number from 0 to "
        "4294967295.";
    words.pageSeedTwice = "The address names more than one game.";
    words.pageStorageOff =
        "The browser is not keeping the game: its storage is off or full. You can play on, but a reload "
        "starts a new "
        "game.";
    words.pageDescription =
        "A game of 22 cases with prizes and calls from the bank: pick your case, open the others, take the "
        "bank's offer or play to the end";
    return words;
}();

// German where the English texts are English; the rest is the same in every language.
inline constexpr Words German = [] {
    Words words = Russian;
    words.pickPrompt = "Wähle deinen Koffer";
    words.exchangeQuestion = "Koffer tauschen?";
    words.exchangeCaption = "Tausch";
    words.offerPrefix = "Angebot der Bank: ";
    words.offerCaption = "Anruf von der Bank";
    words.winningsPrefix = "Gewinn: ";
    words.yesButton = "&Ja";
    words.noButton = "&Nein";
    words.prizes[1] = "Bürste";
    words.prizes[4] = "Hantel";
    words.playerCaseDescription = "dein Koffer";
    words.spokenPick = "Dein Koffer: %1";
    words.spokenOpening = "Koffer %1: %2";
    words.spokenExchange = "Getauscht: dein Koffer ist jetzt %1";
    words.spokenKeep = "Kein Tausch: dein Koffer bleibt %1";
    words.prizeListName = "Preise im Spiel";
    words.aboutWindowName = "Über das Programm";
    words.closeName = "Schließen";
    words.webLinkName = "Website des Autors: %1";
    words.mailLinkName = "E-Mail an den Autor: %1";
    words.faultStopped = "Das Spiel wurde wegen eines internen Fehlers angehalten: %1";
    words.pageStopped = "Das Spiel wurde angehalten: Laden Sie die Seite neu";
    words.pageLoading = "Das Spiel wird geladen…";
    words.pageLoadFailed = "Das Spiel wurde nicht geladen: Prüfen Sie die Verbindung";
    words.pageReload = "Neu laden";
    words.pageSeedRefused =
        "Diese Adresse nennt kein Spiel: „%1“ ist keine Spielnummer. Eine Spielnummer ist eine ganze Zahl "
        "von 0 "
        "bis 4294967295.";
    words.pageSeedTwice = "Die Adresse nennt mehr als ein Spiel.";
    words.pageStorageOff =
        "Der Browser speichert das Spiel nicht: Sein Speicher ist ausgeschaltet oder voll. Das Spiel geht "
        "weiter, "
        "aber nach dem Neuladen beginnt ein neues.";
    words.pageDescription =
        "Ein Spiel mit 22 Koffern voller Preise und Anrufen von der Bank: Wähle deinen Koffer, öffne die "
        "anderen, nimm das Angebot der Bank an oder spiel bis zum Ende";
    return words;
}();

// Prize k's text (1..22).
constexpr const char* Prize(int k, const Words& words = Russian) {
    return words.prizes[static_cast<std::size_t>(k - 1)];
}

// The texts made from who the game is, the same in every language.
std::string Caption();           // the main window's caption
std::string WebLinkText();       // the web link's caption: the author's name and the address in brackets
std::string WebUrl();            // where it leads
std::string AboutDescription();  // what the About window says as it opens: title, version, author
std::string MailLinkText();      // the mail link's caption: the address
std::string MailUrl();           // where it leads, with the subject in quotes
// Between two sentences said at once, in every language.
inline constexpr const char* SpokenSeparator = ". ";

// The main window: its client area, its first place, and its controls' boxes.
inline constexpr Box MainWindow{254, 97, 577, 576};

// Slot n at [n - 1]: the case pictures, lying in the top row and standing in the right column.
inline constexpr std::array<Box, 22> Cases{{
    {8, 8, 46, 32},     {56, 8, 46, 32},    {104, 8, 46, 32},   {152, 8, 46, 32},   {200, 8, 46, 32},
    {248, 8, 46, 32},   {296, 8, 46, 32},   {344, 8, 46, 32},   {392, 8, 46, 32},   {440, 8, 46, 32},
    {488, 8, 46, 32},   {536, 44, 32, 46},  {536, 92, 32, 46},  {536, 140, 32, 46}, {536, 188, 32, 46},
    {536, 236, 32, 46}, {536, 284, 32, 46}, {536, 332, 32, 46}, {536, 380, 32, 46}, {536, 428, 32, 46},
    {536, 476, 32, 46}, {536, 524, 32, 46},
}};
inline constexpr std::array<Box, 22> PrizeLabels{{
    {5, 12, 50, 14},    {53, 20, 50, 14},   {102, 12, 50, 14},  {150, 20, 50, 14},  {198, 12, 50, 14},
    {246, 20, 50, 14},  {294, 12, 50, 14},  {342, 20, 50, 14},  {390, 12, 50, 14},  {438, 20, 50, 14},
    {486, 12, 50, 14},  {525, 60, 52, 14},  {525, 108, 52, 14}, {525, 156, 52, 14}, {525, 204, 52, 14},
    {525, 252, 52, 14}, {525, 300, 52, 14}, {525, 348, 52, 14}, {525, 396, 52, 14}, {525, 444, 52, 14},
    {525, 492, 52, 14}, {525, 540, 52, 14},
}};
// Board entry q<k> at [k - 1].
inline constexpr std::array<Box, 22> BoardEntries{{
    {9, 76, 60, 14},   {9, 92, 60, 14},   {9, 108, 60, 14},  {9, 124, 60, 14},  {9, 140, 60, 14},
    {9, 156, 60, 14},  {9, 172, 60, 14},  {9, 188, 60, 14},  {9, 204, 60, 14},  {9, 220, 60, 14},
    {9, 236, 60, 14},  {85, 76, 60, 14},  {85, 92, 60, 14},  {85, 108, 60, 14}, {85, 124, 60, 14},
    {85, 140, 60, 14}, {85, 156, 60, 14}, {85, 172, 60, 14}, {85, 188, 60, 14}, {85, 204, 60, 14},
    {85, 220, 60, 14}, {85, 236, 60, 14},
}};
inline constexpr Box PlayerCaseLying{248, 272, 46, 32};
inline constexpr Box PlayerCaseStanding{248, 272, 32, 46};
inline constexpr Box Prompt{156, 276, 245, 23};
inline constexpr const char* LayoutCaption = "3000000";
// "New game", "About..." and "Exit" at [0..2], in Tab order.
inline constexpr std::array<Box, 3> Buttons{{{8, 544, 75, 25}, {88, 544, 75, 25}, {176, 544, 75, 25}}};

// The face number: the white square, and the middle the number's text is centred on with its top.
inline constexpr Box FaceSquare{10, 10, 18, 18};
inline constexpr int LyingFaceMiddle = 23;
inline constexpr int LyingFaceTop = 10;
inline constexpr int StandingFaceMiddle = 16;
inline constexpr int StandingFaceTop = 15;

// The About window's client area, and its controls in the order they are made.
inline constexpr int AboutWidth = 352;
inline constexpr int AboutHeight = 152;
struct AboutControl {
    const char* name;
    Box box;
};
inline constexpr std::array<AboutControl, 8> AboutControls{{
    {"Label2", {312, 2, 38, 25}},
    {"Label3", {4, 100, 95, 13}},
    {"ZavriURLLabel1", {100, 100, 218, 13}},
    {"Label4", {4, 117, 95, 13}},
    {"ZavriURLLabel2", {100, 117, 94, 13}},
    {"Label5", {60, 16, 248, 32}},
    {"Image1", {8, 16, 46, 32}},
    {"Label1", {120, 56, 83, 18}},
}};

// Colours.
inline constexpr Colour Cream{255, 251, 240};  // the main window, and the prize labels and prompt on it
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour BoardGrey{128, 128, 128};
inline constexpr Colour PromptRed{255, 0, 0};
inline constexpr Colour LinkNavy{0, 0, 128};
inline constexpr Colour PanelFace{232, 232, 232};
inline constexpr Colour BevelHighlight{255, 255, 255};  // the About panel's bevels
inline constexpr Colour BevelShadow{128, 128, 128};
inline constexpr Colour CaseFace{253, 253, 253};
inline constexpr Colour KeyMagenta{255, 0, 255};

// Fonts.
inline constexpr Font WindowFont{"Tahoma", 11};
inline constexpr Font PrizeLabelFont{"Courier New", 11};
inline constexpr Font BoardEntryFont{"Courier New", 13, true};
inline constexpr Font PromptFont{"Verdana", 19, true};
inline constexpr Font FaceFont{"Arial", 11, true};
inline constexpr Font CloseFont{"Verdana", 21, true};
inline constexpr Font LinkFont{"MS Sans Serif", 11, false, true};
inline constexpr Font TitleFont{"Verdana", 27, true};
inline constexpr Font VersionFont{"Verdana", 16, true};

}  // namespace valimbo::golden
