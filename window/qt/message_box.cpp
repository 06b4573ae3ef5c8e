#include "message_box.h"

#include <QMessageBox>

namespace forms::qt {

int message_box(QWidget* parent, const char* title, const std::string& prompt, Buttons buttons, bool fault)
{
    QMessageBox box(fault ? QMessageBox::Critical : QMessageBox::NoIcon, QString::fromUtf8(title),
                    QString::fromStdString(prompt), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::yes_no) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    // The keys go back to the window, to the control they were on, as the
    // desktop's own boxes give them back; not every window manager does.
    if (parent)
        parent->activateWindow();
    if (buttons == Buttons::ok)
        return answer_ok;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? answer_yes : answer_no;
}

}  // namespace forms::qt
