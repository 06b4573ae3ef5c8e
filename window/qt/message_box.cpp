/*
 * Turns a BoxRequest into a modal QMessageBox, waits for it to close and translates the pressed
 * button back into an answer.
 */
#include "message_box.h"

#include <QMessageBox>

namespace forms::qt {
namespace {

QMessageBox::StandardButton button(int answer)
{
    return answer == answer_yes ? QMessageBox::Yes : answer == answer_no ? QMessageBox::No : QMessageBox::Ok;
}

}  // namespace

int message_box(QWidget* parent, const BoxRequest& r)
{
    QMessageBox box(r.fault ? QMessageBox::Critical : QMessageBox::NoIcon, QString::fromStdString(r.title),
                    QString::fromStdString(r.prompt), QMessageBox::NoButton, parent);
    // Keeps Qt from guessing the format: a prompt with tags in it shows them as written.
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(r.buttons == Buttons::yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box.setDefaultButton(button(r.enter));
    box.setEscapeButton(button(r.escape));
    box.exec();
    // With OK alone every way of closing gives the same answer, so the clicked button is not
    // looked at.
    if (r.buttons == Buttons::ok)
        return answer_ok;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? answer_yes : answer_no;
}

}  // namespace forms::qt
