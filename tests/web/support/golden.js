// What the browser tests expect the player to see: the tests' golden table (tests/support/Golden.h),
// read from the Python module that the build makes from it (VALIMBO_GOLDEN_PYTHONPATH names its
// folder), and the few facts of the page alone beside it, written out here by hand once.
import { execFileSync } from 'node:child_process';

const folder = process.env.VALIMBO_GOLDEN_PYTHONPATH;
if (!folder) throw new Error('VALIMBO_GOLDEN_PYTHONPATH names no folder with the golden table (golden.py)');
const table = JSON.parse(execFileSync('/usr/bin/python3', ['-c',
  'import golden, json; print(json.dumps({k: v for k, v in vars(golden).items() if k.isupper()}))'],
{ encoding: 'utf8', env: { ...process.env, PYTHONPATH: folder } }));

const words = (column) => ({
  pickPrompt: column.pick_prompt,
  buttons: [column.new_game, column.about, column.exit],
  exchangeQuestion: column.exchange_question,
  exchangeCaption: column.exchange_caption,
  offerPrefix: column.offer_prefix,
  offerCaption: column.offer_caption,
  winningsPrefix: column.winnings_prefix,
  winningsCaption: column.winnings_caption,
  prizes: column.prizes.slice(1),  // prize k at [k - 1]
  playerCaseDescription: column.player_case_description,
  prizeListName: column.prize_list_name,
  closeName: column.close_name,
  spokenPick: (face) => column.spoken_pick.replace('%1', face),
  spokenOpening: (face, prize) => column.spoken_opening.replace('%1', face).replace('%2', prize),
});

export const russian = words(table.RUSSIAN);
export const caption = table.CAPTION;
export const webUrl = table.WEB_URL;
// The mail address as a link's href holds it: the subject's quotes encoded.
export const mailUrl = table.MAIL_URL.replaceAll('"', '%22');

// Boxes in the board's logical pixels; slot n, board entry k and button n at [n - 1].
export const board = { width: table.MAIN_WINDOW[2], height: table.MAIN_WINDOW[3] };
export const cases = table.CASES.slice(1);
export const prizeLabels = table.PRIZE_LABELS.slice(1);
export const boardEntries = table.BOARD_ENTRIES.slice(1);
export const buttons = table.BUTTONS.slice(1);
export const playerCaseLying = table.PLAYER_CASE_LYING;
export const playerCaseStanding = table.PLAYER_CASE_STANDING;
export const prompt = table.PROMPT;
export const cream = table.CREAM;

// The page's own: the About window over the board, centred on it with halves truncated (the page has
// no frame around the board), and which of its labels size themselves to their text: those have
// their place fixed, and their size as designed only in the design's fonts.
export const about = [112, 212, 352, 152];
const fitting = new Set(['Label2', 'ZavriURLLabel1', 'ZavriURLLabel2', 'Label5', 'Label1']);
export const aboutControls = Object.fromEntries(Object.entries(table.ABOUT_CONTROLS)
  .map(([name, box]) => [name, { box, fits: fitting.has(name) }]));
