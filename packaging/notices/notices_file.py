# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the notices file: the program, each third-party part with its
version, copyright, licence and exact source, then every full text once."""

# The lines that say which files are whose, which the tests read back.
PROGRAM_FILES = "Fichiers : "
PART_HEADER = "--- "
PART_FILES = "Fichiers / files: "


def write(path, notices, edition, licence_file, source_archive):
    program = notices.program
    lines = [
        f"{program.name} {program.version} ({edition}) : licences et avis",
        "",
        f"{program.name} est un logiciel libre, sous licence {program.licence}, SANS AUCUNE GARANTIE.",
        f"{program.copyright}",
        f"Le texte de sa licence est dans {licence_file}.",
        f"Sa source exacte est l'archive {source_archive['name']} (SHA-256 {source_archive['sha256']}),",
        "publiée à côté de ce paquet.",
        f"{PROGRAM_FILES}{', '.join(sorted(program.files))}",
        "",
        "Composants tiers livrés avec lui / third-party parts shipped with it",
        "====================================================================",
    ]
    for part in sorted(notices.components, key=lambda part: part.name.lower()):
        lines += ["", f"{PART_HEADER}{part.name} {part.version}",
                  f"{PART_FILES}{', '.join(sorted(part.files))}",
                  f"Fournisseur / supplier: {part.supplier}",
                  f"Licence (SPDX): {part.licence}",
                  f"Copyright: {part.copyright}"]
        if part.debian_source:
            lines.append(f"Source: {_source(part.debian_source)}")
        for source in part.built_using:
            lines.append(f"Source aussi / also built from: {_source(source)}")
        if part.built_with:
            lines.append(f"Construit / built: {part.built_with}")
        lines.append(f"Textes complets / full texts: {'; '.join(part.texts)}")
    lines += ["", "Textes complets / full texts", "============================"]
    for title, text in notices.texts.items():
        lines += ["", f"=== {title}", "", text.rstrip("\n")]
    with open(path, "w", encoding="utf-8", newline="\r\n" if edition == "Windows" else "\n") as out:
        out.write("\n".join(lines) + "\n")


def _source(source):
    return (f"Debian {source.release}, source package {source.name} {source.version} "
            f"({source.dsc}, SHA-256 {source.dsc_sha256})")
