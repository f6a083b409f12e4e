#pragma once

#include "FunctionalWidget.h"

#include <QFrame>
#include <QList>

class DeviceHandler;
class QLabel;

// A picture of 160 by 120 with a numbered text under it that opens the
// help-link service for its code (and the interface language) in the
// system browser on a left-button press. A missing picture leaves the
// picture empty; the pane still works as a link. GUI thread.
class HelpLinkPane : public QFrame
{
    Q_OBJECT

public:
    HelpLinkPane(QWidget* parent, int index, const QPixmap& picture);

    void setHelpCode(const QString& code) { _code = code; }
    const QString& helpCode() const { return _code; }
    int index() const { return _index; }
    bool hasPicture() const;
    // The text after the index ("1 . <text>").
    void setText(const QString& text);
    QString text() const;
    // The address a press opens: the help-link base, the code and the
    // interface language's code.
    QUrl helpUrl() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int _index;
    QString _code;
    QLabel* _picture = nullptr;
    QLabel* _text = nullptr;
};

// The common form of the documentation and the videos blocks: panes in a
// flow layout, each pane's help code the printer's model code in upper case,
// a hyphen, the link number and a final hyphen.
class HelpLinksBlock : public FunctionalWidget
{
    Q_OBJECT

public:
    struct Link
    {
        QString picture;
        int linkNumber;
        const char* objectName;
        const char* text;
    };

    HelpLinksBlock(DeviceHandler& handler, const char* title, QWidget* parent);

    void translateUi() override;
    const QList<HelpLinkPane*>& panes() const { return _panes; }

protected:
    void addPanes(const QList<Link>& links);
    // "-S01" for the model whose pictures carry it, else "".
    static QString pictureVariant(const DeviceHandler& handler);

private:
    HelpLinkPane* createImagePane(int index, int linkNumber, const QString& picture);

    DeviceHandler& _handler;
    QList<HelpLinkPane*> _panes;
    QList<const char*> _texts;
};

class DocumentationWidget : public HelpLinksBlock
{
    Q_OBJECT

public:
    DocumentationWidget(DeviceHandler& handler, QWidget* parent);
};

// The LCD video only for a printer that can take an LCD without having one
// built in; the advanced cleaning video only with advanced cleaning.
class VideosWidget : public HelpLinksBlock
{
    Q_OBJECT

public:
    VideosWidget(DeviceHandler& handler, QWidget* parent);
};
