#!/usr/bin/env node
// A real socket.io 4 server for the event-server client tests and benchmark.
// Listens on 127.0.0.1 (port 0 unless --port is given) and prints the chosen
// port alone on the first line of stdout. Options:
//   --port N  --ping-interval MS  --ping-timeout MS
// Namespaces: "/" and "/room" answer the control events below and forward
// every other event to the namespace's other clients; "/refused" rejects
// every connection with the message "refused".
"use strict";
const http = require("http");
const { Server } = require("socket.io");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? Number(process.argv[i + 1]) : fallback;
}

const httpServer = http.createServer();
const io = new Server(httpServer, {
  transports: ["websocket"],
  pingInterval: option("--ping-interval", 25000),
  pingTimeout: option("--ping-timeout", 20000),
  maxHttpBufferSize: 1e6,
});

// Every "rec" event any socket sent, in arrival order, across reconnections.
const received = [];

// Every other event any socket sent (name and arguments), for "getEvents".
const events = [];
const controlNames = new Set(["rec", "getLog", "clearLog", "probe", "drop", "kick", "sendMany", "burst",
                              "burstEnd", "raw", "getEvents", "clearEvents", "say"]);

function controls(socket) {
  // The raw text of the client's last message packet, to check what it wrote.
  let lastRaw = "";
  socket.conn.on("packet", (packet) => {
    if (packet.type === "message") lastRaw = packet.data;
  });
  let burst = 0;

  // Any event whose name starts with "echo" comes back as it was.
  socket.onAny((name, ...args) => {
    if (name.startsWith("echo")) socket.emit(name, ...args);
  });
  socket.on("rec", (...args) => received.push(args));
  // Every other event is recorded and reaches every other client of the
  // namespace, arguments unchanged, as the event server forwards it (a client
  // that does not listen on the name drops it).
  socket.onAny((name, ...args) => {
    if (controlNames.has(name) || name.startsWith("echo")) return;
    events.push([name, ...args]);
    socket.broadcast.emit(name, ...args);
  });
  socket.on("getEvents", () => socket.emit("events", events));
  socket.on("clearEvents", () => { events.length = 0; socket.emit("eventsCleared"); });
  // "say" {name, data}: the server emits that event (with data when the key
  // is there) to every socket of the namespace, as the back office would.
  socket.on("say", (msg) => {
    if ("data" in msg) socket.nsp.emit(msg.name, msg.data);
    else socket.nsp.emit(msg.name);
    socket.emit("said", msg.name);
  });
  socket.on("getLog", () => socket.emit("log", received));
  socket.on("clearLog", () => { received.length = 0; socket.emit("logCleared"); });
  socket.on("probe", () => socket.emit("probeRaw", lastRaw));
  // Closes the connection under the socket (as a lost network would).
  socket.on("drop", () => socket.conn.close());
  // Disconnects the socket from its namespace (a server-side kick).
  socket.on("kick", () => socket.disconnect(true));
  // Sends n numbered events, then "ticksDone".
  socket.on("sendMany", (n) => {
    for (let i = 0; i < n; ++i) socket.emit("tick", i);
    socket.emit("ticksDone", n);
  });
  // Counts "burst" events; "burstEnd" answers with the count and resets it.
  socket.on("burst", () => { ++burst; });
  socket.on("burstEnd", () => { socket.emit("burstDone", burst); burst = 0; });
  // Writes frames straight onto the WebSocket, bypassing the encoder:
  // a string goes as a text frame, {binary: n} as an n-byte binary frame,
  // {big: n} as an event frame whose one argument is a text of n characters.
  socket.on("raw", (frames) => {
    const ws = socket.conn.transport.socket;
    for (const f of frames) {
      if (typeof f === "string") ws.send(f);
      else if (f.binary !== undefined) ws.send(Buffer.alloc(f.binary, 7), { binary: true });
      else if (f.big !== undefined) ws.send('42["big","' + "x".repeat(f.big) + '"]');
    }
    socket.emit("rawDone");
  });
}

io.on("connection", controls);
io.of("/room").on("connection", controls);
io.of("/refused").use((socket, next) => next(new Error("refused")));

httpServer.listen(option("--port", 0), "127.0.0.1", () => {
  process.stdout.write(httpServer.address().port + "\n");
});
