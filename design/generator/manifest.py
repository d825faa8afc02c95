# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web manifest: its template with the product's texts and colours filled in."""

import json
import re


def manifest(design, template):
    product = design["product"]
    filled = {"@NAME@": product["name"], "@DESCRIPTION@": product["description"],
              "@THEME_COLOUR@": product["themeColour"], "@BACKGROUND_COLOUR@": product["backgroundColour"]}
    return re.sub("|".join(f'"{key}"' for key in filled),
                  lambda match: json.dumps(filled[match.group(0)[1:-1]], ensure_ascii=False), template)
