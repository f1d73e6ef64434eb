// What the browser tests expect the player to see, written out by hand once: the texts, the
// controls' boxes in the board's logical pixels, and the About window's links.
export const caption = 'Valimbo v1.0 by qarsten [http://qarsten.example.org]';
export const webUrl = 'http://qarsten.example.org';
export const mailUrl = 'mailto:qarsten@example.org?Subject=%22Valimbo%22';

export const russian = {
  pickPrompt: 'Выбери свой чемодан',
  buttons: ['New game', 'About...', 'Exit'],
  exchangeQuestion: 'Обменять чемоданы?',
  exchangeCaption: 'Обмен',
  offerPrefix: 'Предложение банка: ',
  offerCaption: 'Звонок из банка',
  winningsPrefix: 'Выигрыш: ',
  winningsCaption: 'Incoming',
  yes: 'Да',
  no: 'Нет',
  // prize k at [k - 1]
  prizes: ['0.01', 'Щетка', '1', '5', 'Гиря', '10', '100', '500', '1000', '2500', '5000', '10000', '15000',
    '25000', '50000', '100000', '200000', '300000', '500000', '750000', '1000000', '3000000'],
  playerCaseDescription: 'твой чемодан',
  prizeListName: 'Призы в игре',
  closeName: 'Закрыть',
  spokenPick: (face) => `Твой чемодан: ${face}`,
  spokenOpening: (face, prize) => `Чемодан ${face}: ${prize}`,
};

export const board = { width: 577, height: 576 };

// Slot n at [n - 1].
export const cases = [
  [8, 8, 46, 32], [56, 8, 46, 32], [104, 8, 46, 32], [152, 8, 46, 32], [200, 8, 46, 32], [248, 8, 46, 32],
  [296, 8, 46, 32], [344, 8, 46, 32], [392, 8, 46, 32], [440, 8, 46, 32], [488, 8, 46, 32],
  [536, 44, 32, 46], [536, 92, 32, 46], [536, 140, 32, 46], [536, 188, 32, 46], [536, 236, 32, 46],
  [536, 284, 32, 46], [536, 332, 32, 46], [536, 380, 32, 46], [536, 428, 32, 46], [536, 476, 32, 46],
  [536, 524, 32, 46],
];
export const prizeLabels = [
  [5, 12, 50, 14], [53, 20, 50, 14], [102, 12, 50, 14], [150, 20, 50, 14], [198, 12, 50, 14], [246, 20, 50, 14],
  [294, 12, 50, 14], [342, 20, 50, 14], [390, 12, 50, 14], [438, 20, 50, 14], [486, 12, 50, 14],
  [525, 60, 52, 14], [525, 108, 52, 14], [525, 156, 52, 14], [525, 204, 52, 14], [525, 252, 52, 14],
  [525, 300, 52, 14], [525, 348, 52, 14], [525, 396, 52, 14], [525, 444, 52, 14], [525, 492, 52, 14],
  [525, 540, 52, 14],
];
// Board entry q<k> at [k - 1].
export const boardEntries = [
  [9, 76, 60, 14], [9, 92, 60, 14], [9, 108, 60, 14], [9, 124, 60, 14], [9, 140, 60, 14], [9, 156, 60, 14],
  [9, 172, 60, 14], [9, 188, 60, 14], [9, 204, 60, 14], [9, 220, 60, 14], [9, 236, 60, 14],
  [85, 76, 60, 14], [85, 92, 60, 14], [85, 108, 60, 14], [85, 124, 60, 14], [85, 140, 60, 14],
  [85, 156, 60, 14], [85, 172, 60, 14], [85, 188, 60, 14], [85, 204, 60, 14], [85, 220, 60, 14],
  [85, 236, 60, 14],
];
export const playerCaseLying = [248, 272, 46, 32];
export const playerCaseStanding = [248, 272, 32, 46];
export const prompt = [156, 276, 245, 23];
export const buttons = [[8, 544, 75, 25], [88, 544, 75, 25], [176, 544, 75, 25]];

// The About window over the board (centred on it, halves truncated), and its controls within it.
// The labels that size themselves to their text have their place fixed and their size as designed
// only in the design's fonts: `fits` marks them.
export const about = [112, 212, 352, 152];
export const aboutControls = {
  Label2: { box: [312, 2, 38, 25], fits: true },
  Label3: { box: [4, 100, 95, 13] },
  ZavriURLLabel1: { box: [100, 100, 218, 13], fits: true },
  Label4: { box: [4, 117, 95, 13] },
  ZavriURLLabel2: { box: [100, 117, 94, 13], fits: true },
  Label5: { box: [60, 16, 248, 32], fits: true },
  Image1: { box: [8, 16, 46, 32] },
  Label1: { box: [120, 56, 83, 18], fits: true },
};
