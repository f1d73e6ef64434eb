// The game's rules, judged after every event by the same checker as the desktop's random players
// (board_check, a native program over the tests' board rules), fed what the page shows.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

// One line for the checker: the page's state, and its screen as read by board.js's read().
export function boardLine(board, dealt) {
  const { state } = board;
  const flag = (v) => (v ? 1 : 0);
  const text = (c) => (c ? c.text : '-');
  return [
    flag(dealt), flag(state.ChoosingCase), state.OpenedCount, state.PlayerSlot, ...state.CaseContents,
    ...board.cases.map(flag), ...board.cases.map((c, i) => (c ? Number(c.name) : board.faces[i])),
    ...board.labels.map(text), ...board.entries.map(text),
    flag(board.player), board.player ? parseInt(board.player.name, 10) : 0, flag(board.prompt),
  ].join(' ');
}

// A deal happened in an event if the game is choosing again on other contents or other faces.
export function dealtBetween(before, after) {
  if (!after.state.ChoosingCase) return false;
  if (!before) return true;
  return !before.state.ChoosingCase || before.state.CaseContents.join() !== after.state.CaseContents.join() ||
    before.faces.join() !== after.faces.join();
}

// The checker, running until close(); check() gives "ok" or what is wrong.
export function rulesChecker(program = process.env.VALIMBO_BOARD_CHECK) {
  if (!program) throw new Error('VALIMBO_BOARD_CHECK names no board_check program');
  const child = spawn(program, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  const answers = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  return {
    async check(line) {
      child.stdin.write(`${line}\n`);
      const { value, done } = await answers.next();
      if (done) throw new Error('board_check ended');
      return value;
    },
    close() {
      child.stdin.end();
      return new Promise((finished) => child.once('close', finished));
    },
  };
}
