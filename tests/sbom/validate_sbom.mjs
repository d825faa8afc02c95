// SPDX-License-Identifier: GPL-3.0-or-later
// Validates bills of materials against the CycloneDX schema of the version
// each declares, with the validator of CycloneDX's own library.
// Usage: node validate_sbom.mjs FILE...
import { readFile } from "node:fs/promises";
import { Spec, Validation } from "@cyclonedx/cyclonedx-library";

let failed = false;
for (const file of process.argv.slice(2)) {
  const text = await readFile(file, "utf8");
  const version = JSON.parse(text).specVersion;
  if (!Spec.SpecVersionDict[version]) {
    console.error(`${file}: CycloneDX ${version} is not a version this validator knows`);
    failed = true;
    continue;
  }
  const errors = await new Validation.JsonStrictValidator(version).validate(text);
  if (errors === null) {
    console.log(`${file}: valid CycloneDX ${version}`);
  } else {
    console.error(`${file}: not valid CycloneDX ${version}:\n${JSON.stringify(errors, null, 1)}`);
    failed = true;
  }
}
process.exitCode = failed ? 1 : 0;
