// SPDX-License-Identifier: GPL-3.0-or-later
#include "oem_conversion.h"

#include <QList>

#include <utility>

namespace masse {
namespace {

// Code page 850 holds all of Latin-1 and, of the other ANSI characters, "ƒ".
bool InBothSets(char32_t c) {
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || c == U'ƒ';
}

// ANSI punctuation that code page 850 lacks, with the plain form it becomes.
constexpr std::pair<char32_t, char32_t> PlainPunctuation[] = {
    {U'‚', U','}, {U'„', U'"'}, {U'…', U'.'}, {U'ˆ', U'^'}, {U'‹', U'<'}, {U'›', U'>'}, {U'‘', U'\''}, {U'’', U'\''},
    {U'“', U'"'}, {U'”', U'"'}, {U'•', U'·'}, {U'–', U'-'}, {U'—', U'-'}, {U'˜', U'~'}, {U'Œ', U'O'},  {U'œ', U'o'},
};

char32_t ThroughOem(char32_t c) {
    if (InBothSets(c)) {
        return c;
    }
    for (const auto& [from, to] : PlainPunctuation) {
        if (c == from) {
            return to;
        }
    }
    // An accented letter the set lacks loses its accent, as "Š" becomes "S".
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    const char32_t base = decomposed.at(0).unicode();
    if (decomposed.size() > 1 && !decomposed.at(0).isSurrogate() && InBothSets(base)) {
        return base;
    }
    return U'?';
}

}  // namespace

QString ThroughOemCharacterSet(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const char32_t converted = ThroughOem(c);
        result.append(QString::fromUcs4(&converted, 1));
    }
    return result;
}

}  // namespace masse
