// The confirmation dialog of the rim checks (THlaseni_): a message and "Resume" / "New entry".
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gearcap::ui {

class THlaseni_ : public QDialog {
    Q_OBJECT
  public:
    explicit THlaseni_(QWidget* parent);

    // Shows `text` ("\r" is a line break) modally, centred on the screen: true for "Resume"
    // (also Enter), false for "New entry" (also Esc).
    bool ask(const QString& text);

    QString message() const;

  signals:
    // F1: the help page of the calculation and its checks.
    void helpRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* message_;
    QPushButton* resume_;
    QPushButton* newEntry_;
};

} // namespace gearcap::ui
