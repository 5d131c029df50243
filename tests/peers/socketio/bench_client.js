#!/usr/bin/env node
// The reference socket.io-client doing the work of bench/bench_socketio.cpp
// against server.js: round trips for --seconds, then a burst of --burst
// events. Prints one line of JSON: {"roundTrips", "seconds", "roundTripCpuUs",
// "burst", "burstMs", "burstCpuUs"} (CPU: this process, user + system).
// Usage: node bench_client.js --url http://127.0.0.1:PORT [--seconds 3] [--burst 10000]
"use strict";
const { io } = require("socket.io-client");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const url = option("--url", "");
const seconds = Number(option("--seconds", 3));
const burst = Number(option("--burst", 10000));
const warmup = 0.5;
const text = "the quick brown fox jumps over the lazy dog";

const socket = io(url, { transports: ["websocket"], reconnection: false });

function roundTrips(forSeconds) {
  return new Promise((resolve) => {
    let count = 0;
    const end = process.hrtime.bigint() + BigInt(Math.round(forSeconds * 1e9));
    const onEcho = () => {
      ++count;
      if (process.hrtime.bigint() >= end) {
        socket.off("echo", onEcho);
        resolve(count);
        return;
      }
      socket.emit("echo", { seq: count, text });
    };
    socket.on("echo", onEcho);
    socket.emit("echo", { seq: count, text });
  });
}

function burstOnce(n) {
  return new Promise((resolve) => {
    const start = process.hrtime.bigint();
    socket.once("burstDone", (count) => {
      const ms = Number(process.hrtime.bigint() - start) / 1e6;
      if (count !== n) throw new Error("server counted " + count + " of " + n);
      resolve(ms);
    });
    for (let i = 0; i < n; ++i) socket.emit("burst", { seq: i, text });
    socket.emit("burstEnd");
  });
}

function cpuSince(start) {
  const d = process.cpuUsage(start);
  return d.user + d.system;
}

socket.on("connect", async () => {
  await roundTrips(warmup);
  let cpu = process.cpuUsage();
  const count = await roundTrips(seconds);
  const roundTripCpuUs = cpuSince(cpu);
  await burstOnce(1000);
  cpu = process.cpuUsage();
  const ms = await burstOnce(burst);
  const burstCpuUs = cpuSince(cpu);
  process.stdout.write(JSON.stringify({ roundTrips: count, seconds, roundTripCpuUs, burst, burstMs: ms, burstCpuUs }) + "\n");
  socket.close();
  process.exit(0);
});
socket.on("connect_error", (e) => {
  process.stderr.write("cannot connect: " + e.message + "\n");
  process.exit(1);
});
