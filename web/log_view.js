// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation log: an editable text, one line per "\n", that grows by a
// line at a time without getting slower as it grows. A textarea re-lays out
// its whole text at every change, so each press would take longer than the
// last; here the text is cut at line ends into blocks of a few lines, and an
// append touches the last block only. The log's text is the blocks' texts one
// after the other, exactly what a single text would hold.
//
// A <br> of class "log-end" closes the log: an editable text shows no line
// after its last line break, where the caret of a text box can go.

const LinesPerBlock = 64;
const linesIn = new WeakMap();

function end(log) {
  let mark = log.lastChild;
  if (mark?.className !== "log-end") {
    mark = document.createElement("br");
    mark.className = "log-end";
    log.append(mark);
  }
  return mark;
}

// The text node an append goes into: the last block's, unless that block is
// full or the user's editing left something else after it.
function lastText(log) {
  const mark = end(log);
  let block = mark.previousSibling;
  if (block?.className !== "log-block" || (linesIn.get(block) ?? 0) >= LinesPerBlock) {
    block = document.createElement("div");
    block.className = "log-block";
    log.insertBefore(block, mark);
  }
  if (block.lastChild?.nodeType !== Node.TEXT_NODE) block.append(document.createTextNode(""));
  return block.lastChild;
}

// Whether the log's text is empty or ends with a line break, read from its
// end: a line break the user typed may be a <br> rather than a "\n".
function endsWithLineBreak(log) {
  const walker = document.createTreeWalker(log, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT);
  let node = log;
  while (node.lastChild) node = node.lastChild;
  walker.currentNode = node;
  for (; node !== null && node !== log; node = walker.previousNode()) {
    if (node.nodeName === "BR" && node.className !== "log-end") return true;
    if (node.nodeType === Node.TEXT_NODE && node.data !== "") return node.data.endsWith("\n");
  }
  return true;
}

export function clearLog(log) {
  log.replaceChildren();
}

// A line goes after the last line break, or after a new one when the user
// typed after the last line; the log then shows its end.
export function appendLogLine(log, line) {
  const atLineStart = endsWithLineBreak(log);
  const text = lastText(log);
  text.appendData(atLineStart ? `${line}\n` : `\n${line}`);
  linesIn.set(text.parentNode, (linesIn.get(text.parentNode) ?? 0) + 1);
  log.scrollTop = log.scrollHeight;
}
