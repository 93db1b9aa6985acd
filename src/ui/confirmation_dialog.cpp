// The confirmation dialog: 313 x 150, no title-bar buttons, a bevelled frame with the message.
#include "ui/confirmation_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace gearcap::ui {

// Asks a question with two possible answers and returns the choice as a bool. The constructor
// wires the buttons to accept() and reject(), and ask() fills in the text, places the dialog and
// blocks in exec() until one of them runs. The same dialog can be asked repeatedly, since ask()
// sets the text, position and focus anew.
THlaseni_::THlaseni_(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), message_(new QLabel),
      resume_(new QPushButton(tr("Resume"))), newEntry_(new QPushButton(tr("New entry"))) {
    setFixedSize(313, 150);

    auto* bevel = new QFrame;
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(6, 4, 6, 4);
    // Keeps characters such as "<" in a message from being read as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = message_->font();
    small.setPixelSize(11);
    message_->setFont(small);
    bevelLayout->addWidget(message_);

    resume_->setDefault(true);
    // Even with the focus on this button, Enter goes to the default button, "Resume".
    newEntry_->setAutoDefault(false);
    connect(resume_, &QPushButton::clicked, this, &QDialog::accept);
    connect(newEntry_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(resume_);
    buttons->addWidget(newEntry_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(bevel, 1);
    layout->addLayout(buttons);
}

bool THlaseni_::ask(const QString& text) {
    QString lines = text;
    message_->setText(lines.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // On an available area of 1920 x 1040 at the origin, the centre (959, 519) less the dialog's
    // own (156, 74) puts it at (803, 445). Without a screen it is not moved.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    // An earlier question may have left the focus on the other button.
    resume_->setFocus();
    return exec() == QDialog::Accepted;
}

QString THlaseni_::message() const {
    return message_->text();
}

void THlaseni_::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        // F1 ends here with the dialog still open. Other keys must reach QDialog, which handles
        // Enter and Esc.
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace gearcap::ui
