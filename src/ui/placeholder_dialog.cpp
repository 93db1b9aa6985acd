// The placeholder window: caption, note and a Close button.
#include "ui/placeholder_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gearcap::ui {

// Puts a wrapped note and a Close button under the caption passed in; it has no input fields, and
// the help context goes straight on to GearDialog.
PlaceholderDialog::PlaceholderDialog(ProgramWindows& windows, const QString& caption, int helpContext,
                                     QWidget* parent)
    : GearDialog(windows, caption, helpContext, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(tr("The inputs of this window are not available in this version.\n"
                               "The calculation uses their default values."));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so the box reports it by `rejected`; without this connection the
    // button would not close the window.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(380, 120);
}

} // namespace gearcap::ui
