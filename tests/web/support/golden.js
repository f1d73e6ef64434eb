// What the browser tests expect the player to see: the tests' golden table (tests/support/Golden.h),
// read from the JSON that the build makes from it (VALIMBO_GOLDEN_JSON names it), and the few facts of
// the page alone beside it, written out here by hand once.
import { readFileSync } from 'node:fs';

const file = process.env.VALIMBO_GOLDEN_JSON;
if (!file) throw new Error('VALIMBO_GOLDEN_JSON names no golden table (golden.json, made by the build)');
const table = JSON.parse(readFileSync(file, 'utf8'));

// A column of texts under the table's names in camelCase ("pick_prompt" as pickPrompt), with the
// buttons' captions in Tab order, prize k at [k - 1], and the spoken texts filled in.
const camel = (name) => name.replace(/_(.)/g, (_, letter) => letter.toUpperCase());
const words = (column) => {
  const texts = Object.fromEntries(Object.entries(column).map(([name, text]) => [camel(name), text]));
  return {
    ...texts,
    buttons: [texts.newGame, texts.about, texts.exit],
    prizes: texts.prizes.slice(1),
    spokenPick: (face) => texts.spokenPick.replace('%1', face),
    spokenOpening: (face, prize) => texts.spokenOpening.replace('%1', face).replace('%2', prize),
  };
};

export const russian = words(table.RUSSIAN);
export const english = words(table.ENGLISH);
export const german = words(table.GERMAN);
// The player's case is named by its number and what tells it from the others.
export const playerCaseName = (face, language = russian) => `${face} ${language.playerCaseDescription}`;
// [browser, the page's language, its words, the browser's preferred languages]: French is none of the
// game's languages, so a French browser gets the game's own, Russian.
export const languages = [
  ['Russian', 'ru', russian, ['ru-RU', 'ru']],
  ['English', 'en', english, ['en-US', 'en']],
  ['German', 'de', german, ['de-DE', 'de']],
  ['a French browser', 'ru', russian, ['fr-FR', 'fr']],
];
export const caption = table.CAPTION;
export const webUrl = table.WEB_URL;
export const aboutDescription = table.ABOUT_DESCRIPTION;
// The mail address as a link's href holds it: the subject's quotes encoded.
export const mailUrl = table.MAIL_URL.replaceAll('"', '%22');

// Boxes in the board's logical pixels; slot n, board entry k and button n at [n - 1].
export const board = { width: table.MAIN_WINDOW[2], height: table.MAIN_WINDOW[3] };
// The main window's controls by name: slot n's case, prize label and board entry k are a prefix and
// the number; the buttons in Tab order.
export const controls = {
  casePrefix: table.CONTROLS.case_prefix,
  prizeLabelPrefix: table.CONTROLS.prize_label_prefix,
  boardEntryPrefix: table.CONTROLS.board_entry_prefix,
  playerCase: table.CONTROLS.player_case,
  prompt: table.CONTROLS.prompt,
  buttons: table.CONTROLS.buttons,
};
export const cases = table.CASES.slice(1);
export const prizeLabels = table.PRIZE_LABELS.slice(1);
export const boardEntries = table.BOARD_ENTRIES.slice(1);
export const buttons = table.BUTTONS.slice(1);
export const playerCaseLying = table.PLAYER_CASE_LYING;
export const playerCaseStanding = table.PLAYER_CASE_STANDING;
export const prompt = table.PROMPT;
export const cream = table.CREAM;
// The white square a face number is painted on, within a case picture, in logical pixels.
export const faceSquare = table.FACE_SQUARE;
export const boardGrey = table.BOARD_GREY;
// The About panel's bevels: the raised edge's top-left and the lowered edge's bottom-right in the highlight.
export const bevel = { highlight: table.BEVEL_HIGHLIGHT, shadow: table.BEVEL_SHADOW };

// The page's own: the About window over the board, centred on it with halves truncated (the page has
// no frame around the board), and which of its labels size themselves to their text: those have
// their place fixed, and their size as designed only in the design's fonts.
export const about = [112, 212, 352, 152];
const fitting = new Set(['Label2', 'ZavriURLLabel1', 'ZavriURLLabel2', 'Label5', 'Label1']);
export const aboutControls = Object.fromEntries(Object.entries(table.ABOUT_CONTROLS)
  .map(([name, box]) => [name, { box, fits: fitting.has(name) }]));
