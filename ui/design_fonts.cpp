// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_fonts.h"

#include "design/window_design.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <cstddef>

namespace masse {
namespace {

#if !defined(Q_OS_WIN)
// The design's stand-ins take the design fonts' place without leaving the
// choice to chance. The parentheses take the same face as the rest: a second
// family to find and load would slow the start by a few milliseconds.
void AskForFallbackFonts() {
    QStringList standIns;
    for (const char* face : StandInFaces) {
        standIns.append(QString::fromUtf8(face));
    }
    for (const char* family : DesignFontFamilies) {
        QFont::insertSubstitutions(QString::fromUtf8(family), standIns);
    }
}

// Asked for a face that is not installed, Qt queries the system's fallbacks
// for it before it tries the substitutions. The window asks for the face that
// stands in, by name: the design face where it is installed, else the first
// installed of its substitutions, the order in which Qt tries them. Where none
// is installed, the design face is asked for and Qt's own fallback decides.
QString InstalledFace(const char* family, const QStringList& installed) {
    QString design = QString::fromUtf8(family);
    for (const QString& face : QStringList{design} + QFont::substitutes(design)) {
        for (const QString& name : installed) {
            // A family that more than one foundry makes is listed as "Family [Foundry]";
            // asked for without the foundry, Qt picks among them as it would for the design face.
            const QStringView familyName = QStringView(name).left(name.indexOf(QStringLiteral(" [")));
            if (familyName.compare(face, Qt::CaseInsensitive) == 0) {
                return familyName.toString();
            }
        }
    }
    return design;
}
#endif

}  // namespace

DesignFaces FacesForDesignFonts() {
    DesignFaces faces;
#if defined(Q_OS_WIN)
    // Windows maps the default design font to its own sans serif, and its
    // fonts and Qt's fallback for them decide what stands in for a missing one.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i] = QString::fromUtf8(DesignFontFamilies[i]);
    }
#else
    AskForFallbackFonts();
    const QStringList installed = QFontDatabase::families();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i] = InstalledFace(DesignFontFamilies[i], installed);
    }
#endif
    return faces;
}

}  // namespace masse
