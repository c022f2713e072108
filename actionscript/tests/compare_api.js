// node compare_api.js <stubs> <fakes>
// The fakes the tests run against must offer exactly the public API the
// libraries are compiled against: the same classes, and in each the same
// public declarations (signatures, defaults and constant values).
"use strict";
const fs = require("fs");
const path = require("path");

function files(root, dir = "") {
  return fs.readdirSync(path.join(root, dir), { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(root, path.join(dir, e.name)) : e.name.endsWith(".as") ? [path.join(dir, e.name)] : []);
}

function declarations(file) {
  const text = fs.readFileSync(file, "utf8").replace(/\/\*[\s\S]*?\*\//g, "").replace(/\/\/.*$/gm, "");
  const out = [];
  const re = /^\s*((?:override\s+|public\s+|static\s+|final\s+|dynamic\s+)*(?:public\s+)(?:static\s+)?(?:function|var|const|class|interface)\b[^{;]*)/gm;
  for (const m of text.matchAll(re)) out.push(m[1].replace(/\s+/g, " ").trim());
  // Interface members carry no "public".
  if (/\binterface\b/.test(text)) {
    for (const m of text.matchAll(/^\s*(function\b[^;]*);/gm)) out.push(m[1].replace(/\s+/g, " ").trim());
  }
  return out.sort();
}

const [stubs, fakes] = process.argv.slice(2);
const stubFiles = files(stubs).sort();
const fakeFiles = files(fakes).filter((f) => f.startsWith("flash" + path.sep)).sort();
let bad = 0;
if (stubFiles.join("\n") !== fakeFiles.join("\n")) {
  console.error("classes differ:\n  stubs: " + stubFiles.join(" ") + "\n  fakes: " + fakeFiles.join(" "));
  bad = 1;
}
for (const f of stubFiles.filter((f) => fakeFiles.includes(f))) {
  const a = declarations(path.join(stubs, f));
  const b = declarations(path.join(fakes, f));
  const missing = a.filter((d) => !b.includes(d));
  const extra = b.filter((d) => !a.includes(d));
  if (missing.length || extra.length) {
    bad = 1;
    console.error(f + ":");
    for (const d of missing) console.error("  only in the stub: " + d);
    for (const d of extra) console.error("  only in the fake: " + d);
  }
}
if (!bad) console.log("fakes and stubs declare the same API (" + stubFiles.length + " classes)");
process.exitCode = bad;
