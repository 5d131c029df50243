#!/usr/bin/env node
// A bare Engine.IO 4 peer that misbehaves on purpose. It accepts WebSocket
// connections on 127.0.0.1 at /socket.io/ (port 0; the chosen port is printed
// alone on the first line of stdout), and then:
//   default:  completes the handshake and the namespace connect, and never
//             pings again (the client must notice the silence);
//   --mute:   never sends the open packet (the client must time out).
// Options: --ping-interval MS (default 200), --ping-timeout MS (default 100).
"use strict";
const { WebSocketServer } = require("ws");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? Number(process.argv[i + 1]) : fallback;
}
const mute = process.argv.includes("--mute");
const pingInterval = option("--ping-interval", 200);
const pingTimeout = option("--ping-timeout", 100);

let sessions = 0;
const wss = new WebSocketServer({ host: "127.0.0.1", port: 0, path: "/socket.io/" }, () => {
  process.stdout.write(wss.address().port + "\n");
});
wss.on("connection", (ws) => {
  if (mute) return;
  ++sessions;
  ws.send("0" + JSON.stringify({ sid: "s" + sessions, upgrades: [], pingInterval, pingTimeout, maxPayload: 1e6 }));
  ws.on("message", (data) => {
    if (data.toString() === "40") ws.send('40{"sid":"n' + sessions + '"}');
  });
});
