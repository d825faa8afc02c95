// SPDX-License-Identifier: GPL-3.0-or-later
// Whether any of the window's controls paints into another, whatever faces
// and scale the platform gives.
#pragma once

#include <QLabel>
#include <QStyle>
#include <QWidget>

// Where a control paints: a label only its caption's ink (the design's own
// box for ")" reaches a pixel into Edit11), anything else its whole box.
inline QRect PaintedRect(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label == nullptr) {
        return control->geometry();
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                           metrics.size(Qt::TextSingleLine, label->text()), label->contentsRect());
    return metrics.tightBoundingRect(label->text())
        .translated(text.left(), text.top() + metrics.ascent())
        .translated(label->pos());
}

// The first two of the window's controls that overlap, as "A and B"; empty
// when none does.
inline QString OverlappingControls(const QWidget& window) {
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (PaintedRect(controls[i]).intersects(PaintedRect(controls[j]))) {
                return controls[i]->objectName() + QStringLiteral(" and ") + controls[j]->objectName();
            }
        }
    }
    return {};
}
