// SPDX-License-Identifier: GPL-3.0-or-later
#include "melvoStyl.h"

namespace melvoStyl {
// Builds the text of a Qt style sheet from fixed rules and two values given by the caller.
// fStylApplRule lists the rules, one per string, and fStylAppl glues that list into the single
// text a setStyleSheet call takes. Nothing is stored or applied here, so after a change of font or
// grid colour the sheet must be built and set again. Both values go in as they are, so each has to
// be valid at its place in a rule: sFami as a font family after a size, sGridBack as a colour.
QStringList fStylApplRule(const QString& sFami, const QString& sGridBack)
{
    // The "*" rule is the weakest in Qt's cascade: a type selector such as QLabel wins over it,
    // and a state such as QPushButton:hover over the plain QPushButton rule. Between rules of
    // equal weight the later one wins, so moving an entry can change the look. QPushButton:hover
    // sets border-color alone and keeps the 1px solid line of the plain rule.
    QStringList sRule;
    // + binds tighter than <<, so a rule built around an argument still lands as one entry: sFami
    // "Sans" gives "QLabel {font:normal 11px Sans;background-color:#151515;border:none;}". The
    // horizontal header takes sGridBack for background and text alike, so its captions do not
    // stand out from the grid.
    sRule
        << QStringLiteral("* {background-color:#000000;color:#ffffff;border:none;}")
        << QStringLiteral("QLabel {font:normal 11px ") + sFami +
               QStringLiteral(";background-color:#151515;border:none;}")
        << QStringLiteral(
               "QSlider::groove:vertical {background-color:#0055aa;border:1px solid #222222;border-radius:6px;}")
        << QStringLiteral(
               "QSlider::sub-page:vertical {background-color:#222222;border:1px solid #222222;border-radius:6px;}")
        << QStringLiteral("QSlider::handle:vertical {image:url(:/Imag/Melvo_butY.png);border:none;}")
        << QStringLiteral("QRadioButton {border:none;min-height:16px;max-height:16px;min-width:64px;}")
        << QStringLiteral("QRadioButton::indicator:checked {image:url(:/Imag/Melvo_butY.png);}")
        << QStringLiteral("QRadioButton::indicator:unchecked {image:url(:/Imag/Melvo_butN.png);}")
        << QStringLiteral(
               "QMessageBox {background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;}")
        << QStringLiteral(
               "QPushButton {min-height:20px;max-height:20px;min-width:70px;max-width:90px;background-color:#202020;"
               "color:#ffffff;border:1px solid #555555;border-radius:3px;text-align:left;padding-left:2px;}")
        << QStringLiteral("QPushButton:hover {border-color:#0055aa;}")
        << QStringLiteral("QTabWidget {background-color:#151515;color:#ffffff;border:none;}")
        << QStringLiteral("QTabWidget::pane {background-color:#151515;color:#ffffff;border:none;margin:0 0 0 0;}")
        << QStringLiteral("QTabWidget::tab-bar {background-color:#151515;color:#ffffff;}")
        << QStringLiteral("QTabWidget::tab {border:1px solid "
                          "#ffffff;border-bottom-color:#151515;margin:5px;width:70px;height:20px;}")
        << QStringLiteral(
               "QTabBar::tab:selected {background-color:#0055aa;color:#000000;width:70px;height:20px;margin-bottom:1px;"
               "margin-right:6px;border:1px solid #555555;border-radius:3px;}")
        << QStringLiteral("QTabBar::tab:!selected "
                          "{background-color:#151515;color:#ffffff;width:70px;height:20px;margin-bottom:1px;"
                          "margin-right:6px;border:1px solid #555555;border-radius:3px;}")
        << QStringLiteral("QTabBar::tab:hover {border-color:#0055aa;}")
        << QStringLiteral(
               "QTableCornerButton::section {background:#151515;border:none;border-right:1px solid #0055aa;}")
        << QStringLiteral("QHeaderView::section:horizontal {background-color:") + sGridBack +
               QStringLiteral(";color:") + sGridBack + QStringLiteral(";border:none;}")
        << QStringLiteral("QHeaderView::section:vertical {font:normal 11px ") + sFami +
               QStringLiteral(
                   ";background:#151515;color:#0055aa;padding-left:1px;border:1px solid #0055aa;border-top:0px;"
                   "border-left:0px;}")
        << QStringLiteral("QToolTip {font:normal 11px ") + sFami +
               QStringLiteral(
                   ";background-color:#32cd32;color:#000000;border-style:outset;border:1px solid #32cd32;padding:0px;}")
        << QStringLiteral("QScrollBar:vertical {width:10px;background-color:#aaaaaa;margin:10 0 10 0;}")
        << QStringLiteral("QScrollBar::handle:vertical {background-color:#777777;min-height:30px;border-radius:4px;}")
        << QStringLiteral("QScrollBar::handle:hover {background-color:#0055aa;}")
        << QStringLiteral(
               "QScrollBar::add-line:vertical {background-image:url(:/Imag/Melvo_scro_down.png); height:12px; "
               "subcontrol-position:bottom;subcontrol-origin:margin;}")
        << QStringLiteral("QScrollBar::sub-line:vertical {background-image:url(:/Imag/Melvo_scro_upup.png);height:12px;"
                          "subcontrol-position:top;subcontrol-origin:margin;}")
        << QStringLiteral("QScrollBar::add-page:vertical {background:none;}")
        << QStringLiteral("QScrollBar::sub-page:vertical {background:none;}")
        << QStringLiteral("QScrollBar:horizontal {height:10px;background-color:#aaaaaa;margin:0 10px 0 10px;}")
        << QStringLiteral("QScrollBar::handle:horizontal {background-color:#777777;min-width:30px;border-radius:4px;}")
        << QStringLiteral("QScrollBar::handle:hover {background-color:#0055aa;}")
        << QStringLiteral(
               "QScrollBar::add-line:horizontal {background-image: url(:/Imag/Melvo_scro_righ.png); width:12px; "
               "subcontrol-position:right;subcontrol-origin:margin;}")
        << QStringLiteral(
               "QScrollBar::sub-line:horizontal {background-image: url(:/Imag/Melvo_scro_left.png);width:12px;"
               "subcontrol-position:left;subcontrol-origin:margin;}")
        << QStringLiteral("QScrollBar::add-page:horizontal {background:none;}")
        << QStringLiteral("QScrollBar::sub-page:horizontal {background:none;}")
        << QStringLiteral("QProgressBar::chunk:horizontal {background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, "
                          "stop: 0 #0055aa, stop: 1 #222222);}")
        << QStringLiteral("QCheckBox {spacing: 2px;}")
        << QStringLiteral("QCheckBox::indicator {width: 16px;height: 16px;}")
        << QStringLiteral("QCheckBox::indicator:unchecked {image: url(:/Imag/checkbox_unchecked.png);}")
        << QStringLiteral("QCheckBox::indicator:checked {image: url(:/Imag/checkbox_checked.png);}")
        << QStringLiteral("QSpinBox::up-button {width:10px; height:8px; subcontrol-origin: border; "
                          "subcontrol-position: top right; "
                          "background-color:#eeeeee; border: 1px solid #777777;border-top-right-radius: 2px;}")
        << QStringLiteral("QSpinBox::up-button:hover {background-color:#cbcbcb;}")
        << QStringLiteral("QSpinBox::up-button:pressed {background-color:#eeeeee;}")
        << QStringLiteral("QSpinBox::up-arrow {width:9px; image: url(:/Imag/spinbox_up.png);}")
        << QStringLiteral(
               "QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off {image: url(:/Imag/spinbox_up_disabled.png);}")
        << QStringLiteral("QSpinBox::down-button {width:10px; height:8px; subcontrol-origin: border; "
                          "subcontrol-position: bottom right; "
                          "background-color:#eeeeee; border: 1px solid #777777;border-bottom-right-radius: 2px;}")
        << QStringLiteral("QSpinBox::down-button:hover {background-color:#cbcbcb;}")
        << QStringLiteral("QSpinBox::down-button:pressed {background-color:#eeeeee;}")
        << QStringLiteral("QSpinBox::down-arrow {width:9px; image: url(:/Imag/spinbox_down.png);}")
        << QStringLiteral("QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off {image: "
                          "url(:/Imag/spinbox_down_disabled.png);}");
    // Once a sheet styles one part of a scroll bar or spin box, Qt expects rules for its other
    // parts too, so dropping a single entry can change how the whole control is drawn. The :/Imag/
    // addresses are Qt resource paths: a picture renamed there must be renamed here.
    return sRule;
}

// Hands its arguments on in the same order. Both are QString, so swapping them compiles and puts a
// colour where the font family belongs.
QString fStylAppl(const QString& sFami, const QString& sGridBack)
{
    // No separator is needed, since each entry ends with its own closing brace; one added without
    // it would run into the rule after it. join keeps the list order, on which the precedence
    // between equal rules rests.
    return fStylApplRule(sFami, sGridBack).join(QString());
}
} // namespace melvoStyl
