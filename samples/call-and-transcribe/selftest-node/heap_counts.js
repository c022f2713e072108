// node heap_counts.js <earlier.heapsnapshot> <later.heapsnapshot> [rows]
// What grew in the JavaScript heap between two snapshots (as the soak
// writes them with SOAK_HEAP_SNAPSHOTS): objects counted by kind and
// constructor, the rows whose count or size grew most first.
"use strict";
const fs = require("fs");
const [earlier, later, rows = "20"] = process.argv.slice(2);
if (!later) {
  console.error("usage: node heap_counts.js <earlier.heapsnapshot> <later.heapsnapshot> [rows]");
  process.exit(2);
}

function counts(file) {
  const snap = JSON.parse(fs.readFileSync(file, "utf8"));
  const fields = snap.snapshot.meta.node_fields;
  const types = snap.snapshot.meta.node_types[0];
  const at = (name) => fields.indexOf(name);
  const [type, name, size] = [at("type"), at("name"), at("self_size")];
  const out = new Map();
  for (let i = 0; i < snap.nodes.length; i += fields.length) {
    const key = types[snap.nodes[i + type]] + " " + snap.strings[snap.nodes[i + name]].slice(0, 60);
    const row = out.get(key) || { count: 0, bytes: 0 };
    row.count++;
    row.bytes += snap.nodes[i + size];
    out.set(key, row);
  }
  return out;
}

const before = counts(earlier);
const after = counts(later);
const grown = [];
for (const [key, row] of after) {
  const was = before.get(key) || { count: 0, bytes: 0 };
  if (row.count > was.count || row.bytes > was.bytes) grown.push([key, row.count - was.count, row.bytes - was.bytes, row.count]);
}
grown.sort((a, b) => b[2] - a[2] || b[1] - a[1]);
const total = (m) => [...m.values()].reduce((s, r) => s + r.bytes, 0);
console.log(`heap: ${(total(before) / 1048576).toFixed(1)} MB in ${earlier}, ${(total(after) / 1048576).toFixed(1)} MB in ${later}`);
console.log("grown (kind and constructor: more objects, more bytes, objects now):");
for (const [key, count, bytes, now] of grown.slice(0, Number(rows))) {
  console.log(`  ${key}: +${count}, ${bytes >= 0 ? "+" : ""}${bytes} bytes, ${now}`);
}
