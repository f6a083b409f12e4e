#pragma once

#include "FunctionalWidget.h"

#include <QList>

class DeviceHandler;
class ImagePane;

// The common form of the documentation and the videos blocks: numbered
// picture panes of 160 by 120 in a flow layout, each a link whose help code
// is the printer's model code in upper case, a hyphen, the link number and a
// final hyphen (a left-button press opens the help-link service for it in
// the system browser). A missing picture leaves the pane's picture empty;
// the pane still works as a link.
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
    const QList<ImagePane*>& panes() const { return _panes; }

protected:
    void addPanes(const QList<Link>& links);
    // "-S01" for the model whose pictures carry it, else "".
    static QString pictureVariant(const DeviceHandler& handler);

private:
    ImagePane* createImagePane(int index, int linkNumber, const QString& picture);

    DeviceHandler& _handler;
    QList<ImagePane*> _panes;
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
