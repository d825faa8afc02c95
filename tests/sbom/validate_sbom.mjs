// SPDX-License-Identifier: GPL-3.0-or-later
// Validates bills of materials against the CycloneDX schema of the version
// each declares, with the validator of CycloneDX's own library.
// Usage: node validate_sbom.mjs FILE...
import { readFile } from "node:fs/promises";
import { Validation } from "@cyclonedx/cyclonedx-library";

let failed = false;
for (const file of process.argv.slice(2)) {
  const text = await readFile(file, "utf8");
  const version = JSON.parse(text).specVersion;
  let errors;
  try {
    errors = await new Validation.JsonStrictValidator(version).validate(text);
  } catch (refusal) {
    console.error(`${file}: CycloneDX ${version} cannot be validated: ${refusal.message}`);
    failed = true;
    continue;
  }
  if (errors === null) {
    console.log(`${file}: valid CycloneDX ${version}`);
  } else {
    console.error(`${file}: not valid CycloneDX ${version}:\n${JSON.stringify(errors, null, 1)}`);
    failed = true;
  }
}
process.exitCode = failed ? 1 : 0;
