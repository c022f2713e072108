// node reference_example.js <reference.md> <function name> <class name> <import>...
// Writes to standard output a class whose one static method is the
// reference's example that defines that function, exactly as written (only
// its indentation taken off), so that the tests compile and run the example
// a reader copies.
"use strict";
const fs = require("fs");
const [file, name, className, ...imports] = process.argv.slice(2);
const text = fs.readFileSync(file, "utf8");
const blocks = [...text.matchAll(/^( *)```actionscript\n([\s\S]*?)^\1```$/gm)];
const found = blocks.filter((b) => new RegExp("^ *function " + name + "\\(", "m").test(b[2]));
if (found.length !== 1) {
  console.error(file + ": " + found.length + " examples define function " + name + ", expected one");
  process.exit(1);
}
const indent = found[0][1].length;
const lines = found[0][2].replace(/\n$/, "").split("\n").map((line) => line.slice(Math.min(indent, line.search(/\S|$/))));
const body = lines.map((line) => (new RegExp("^function " + name + "\\(").test(line) ? "public static " + line : line));
process.stdout.write(
  "package {\n" + imports.map((i) => "import " + i + ";\n").join("") +
  "/** Made from " + file.replace(/^.*\/docs\//, "docs/") + " by reference_example.js. */\n" +
  "public class " + className + " {\n" + body.map((l) => (l ? "    " + l : l)).join("\n") + "\n}\n}\n");
