#pragma once
// The message-box service of the interface: real, application-modal boxes
// built from the MB_* style bits and placed by MessageBoxPlacement.

#include "MessageBoxService.h"

#include <QMessageBox>
#include <QObject>

#include <optional>

// The box itself: after it has its final size it moves to where the placement
// rule puts it, unless it was asked to keep the system's placement.
class TMessageBoxKomunikatu : public QMessageBox {
    Q_OBJECT
public:
    TMessageBoxKomunikatu(const QString &title, const QString &text, int style,
                          bool systemPlacement);

    // The answer that the clicked standard button stands for.
    static MessageBoxAnswer answerFor(int standardButton);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool systemPlacement_;
};

class MessageBoxPrompter : public QObject, public IMessageBoxService {
    Q_OBJECT
public:
    explicit MessageBoxPrompter(QObject *parent = nullptr);
    ~MessageBoxPrompter() override;

    // Shows the box on the interface thread; a call from another thread waits
    // there for the answer. NotShown without a widget application.
    MessageBoxAnswer show(const QString &title, const QString &text, int style,
                          bool systemPlacement = false) override;

    // Creates the program's prompter (owned by the application) and makes it the
    // message-box service. Call on the interface thread once QApplication exists.
    static MessageBoxPrompter *install();

private:
    MessageBoxAnswer showHere(const QString &title, const QString &text, int style,
                              bool systemPlacement);
};
