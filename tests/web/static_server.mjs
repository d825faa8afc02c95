// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server on 127.0.0.1 for the browser test and the benchmark,
// which can stop and start again on the same port to cut the network.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

// Serves root; extraPages maps a path to the text of a file served from memory,
// typed by its extension (a page without one);
// onServed, if given, hears of every file served with its bytes; gzip sends
// what a client accepts compressed as most hosts do; onAnswered hears of every
// request answered, with its address as asked (path and query) and its status.
// host plays a school's host, read at each request, so that a test can mend
// it between two: `folder`, the folder the files are served from ("/" unless
// given); `headers`, added to every answer; `types`, the types it gives by
// extension, in place of the usual ones; `answers`, what it does for a file
// named there instead of serving it: an HTTP status, "cut" (the connection
// drops) or a function called with the response, which answers as it likes.
export async function startServer(root, extraPages = {}, port = 0, onServed = () => {},
  { gzip = false, onAnswered = () => {}, host = {} } = {}) {
  const server = createServer(async (request, response) => {
    response.on("finish", () => onAnswered(request.url, response.statusCode));
    const { folder = "/", headers = {}, answers = {} } = host;
    for (const [name, value] of Object.entries(headers)) response.setHeader(name, value);
    const typeOf = (path) => host.types?.[extname(path)] ?? types[extname(path)];
    const asked = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    if (!asked.startsWith(folder)) {
      response.writeHead(404).end();
      return;
    }
    const path = `/${asked.slice(folder.length)}`;
    const answer = answers[path.slice(1)];
    if (answer === "cut") {
      request.socket.destroy();
      return;
    }
    if (typeof answer === "number") {
      response.writeHead(answer).end();
      return;
    }
    if (typeof answer === "function") {
      answer(response);
      return;
    }
    if (path in extraPages) {
      response.writeHead(200, { "Content-Type": typeOf(path) ?? types[".html"] });
      response.end(extraPages[path]);
      return;
    }
    const file = normalize(join(root, path.endsWith("/") ? `${path}index.html` : path));
    if (!file.startsWith(normalize(root))) {
      response.writeHead(403).end();
      return;
    }
    try {
      // Like most hosts, answers a revalidation of an unchanged file with 304.
      const modified = (await stat(file)).mtime.toUTCString();
      if (request.headers["if-modified-since"] === modified) {
        response.writeHead(304, { "Last-Modified": modified }).end();
        return;
      }
      const body = await readFile(file);
      const compress = gzip && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "") && extname(file) !== ".png";
      response.writeHead(200, {
        "Content-Type": typeOf(file) ?? "application/octet-stream",
        "Last-Modified": modified,
        ...(compress ? { "Content-Encoding": "gzip", Vary: "Accept-Encoding" } : {}),
      });
      response.end(compress ? gzipSync(body) : body);
      onServed(path, body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    stop: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
