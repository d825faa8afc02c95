// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows and where, at 96 pixels per inch with a default
// font whose digits are 13 pixels high. Texts are UTF-8.
#pragma once

#include "calc/calculation.h"

namespace masse {

inline constexpr char AuthorCredit[] = "l'équipe du projet masse molaire";

inline constexpr char DefaultFontFamily[] = "MS Sans Serif";
inline constexpr char ParenthesisFontFamily[] = "Nashville Medium";
inline constexpr int DefaultFontPixels = 11;
inline constexpr int DesignDigitHeight = 13;

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// Restoring the maximized window gives back this rectangle: its top-left
// corner including the frame, and the size of the area inside the frame.
inline constexpr Box WindowBox{171, 100, 719, 585};

struct LabelLayout {
    const char* name;
    Box box;
    const char* caption;
    const char* fontFamily;
    int fontPixels;
};

inline constexpr LabelLayout LabelLayouts[] = {
    {"Label1", {40, 16, 377, 29}, "CALCUL D'UNE MASSE MOLAIRE ", DefaultFontFamily, 24},
    {"Label2", {8, 288, 414, 24}, "la masse molaire de cette entité   si elle existe est:", DefaultFontFamily, 19},
    {"Label3", {568, 288, 61, 29}, "g/mol", DefaultFontFamily, 24},
    {"Label4", {336, 96, 32, 125}, "(", ParenthesisFontFamily, 96},
    {"Label5", {568, 96, 32, 125}, ")", ParenthesisFontFamily, 96},
};

struct ButtonLayout {
    const char* name;
    Box box;
    const char* caption;
};

// In the order Button1 .. Button4.
inline constexpr ButtonLayout ButtonLayouts[] = {
    {"Button1", {96, 72, 225, 25}, "commencer un calcul de masse molaire"},
    {"Button2", {440, 240, 113, 25}, "VALIDER"},
    {"Button3", {512, 24, 75, 25}, "Quitter"},
    {"Button4", {432, 24, 75, 25}, "à propos"},
};
inline constexpr char Button2Hint[] = "cliquer ici pour calculer la masse molaire ";

// A field's height follows its font; the heights here are those it has with
// the design font, and a field never grows past its own.
struct EditLayout {
    calc::Field field;
    const char* name;
    Box box;
    int fontPixels;
    const char* text;
    const char* hint;  // nullptr: no tooltip
};

// In the order of calc::Field.
inline constexpr EditLayout EditLayouts[] = {
    {calc::Field::Edit1, "Edit1", {40, 136, 65, 54}, 40, "Cu", "entrer le premier  élément"},
    {calc::Field::Edit2, "Edit2", {104, 192, 33, 37}, 24, "1", "entrer le nombre d'entités  de ce premier élément"},
    {calc::Field::Edit3, "Edit3", {136, 136, 65, 54}, 40, "S", "entrer  le second élément"},
    {calc::Field::Edit4, "Edit4", {200, 192, 33, 37}, 24, "1", "entrer le nombre d'entités  de ce second élément"},
    {calc::Field::Edit5, "Edit5", {232, 136, 65, 54}, 40, "O", "entrer le troisieme élément"},
    {calc::Field::Edit6, "Edit6", {296, 192, 33, 37}, 24, "4", "entrer le nombre d'entités  de ce troisieme élément "},
    {calc::Field::Edit7, "Edit7", {368, 136, 65, 54}, 40, "H", "entrer le quatrieme élément"},
    {calc::Field::Edit8, "Edit8", {432, 192, 33, 37}, 24, "2", "entrer le nombre d'entités de ce quatrieme élément"},
    {calc::Field::Edit9, "Edit9", {432, 288, 121, 32}, 19, "249.7", nullptr},
    {calc::Field::Edit10, "Edit10", {472, 136, 65, 54}, 40, "O", "entrer le cinquième élément"},
    {calc::Field::Edit11, "Edit11", {536, 192, 33, 37}, 24, "1", "entrer le nombre d'entités de ce cinquième élément"},
    {calc::Field::Edit12, "Edit12", {600, 192, 33, 37}, 24, "5", nullptr},
};

inline constexpr Box GroupBox1Box{8, 336, 545, 241};
inline constexpr char GroupBox1Caption[] = "détail des calculs ";
inline constexpr Box Memo1Box{16, 24, 521, 209};  // within GroupBox1
inline constexpr int Memo1FontPixels = 16;
inline constexpr char Memo1FirstLine[] = "déroulement des calculs de cette masse molaire";

// Tab passes over Edit3, which takes the focus only when clicked; from there
// Tab and Shift+Tab go on from its place.
inline constexpr const char* TabOrder[] = {
    "Button1", "Edit1", "Edit3", "Edit2",   "Edit4",   "Edit5",  "Edit6",  "Edit7", "Edit8",
    "Button2", "Edit9", "Memo1", "Button3", "Button4", "Edit10", "Edit11", "Edit12",
};

}  // namespace masse
