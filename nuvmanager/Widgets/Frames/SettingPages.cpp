/*
 * Generates the constructors of six settings pages from one macro, each handing its page
 * identifier and an option flag to GenericSettingPage and taking its class name as object name.
 */
#include "SettingPages.h"

#include "DeviceHandler.h"

// The option argument is pasted into the constructor's initialiser list, so it may use the handler
// parameter, as the RewritePage line does with isRewriteSupported().
#define NUV_SETTING_PAGE_CTOR(Name, id, option)                                                              \
    Name::Name(DeviceHandler& handler, QWidget* parent)                                                      \
        : GenericSettingPage(handler, parent, GenericSettingPage::id, option)                                \
    {                                                                                                        \
        setObjectName(QStringLiteral(#Name));                                                                \
    }

NUV_SETTING_PAGE_CTOR(NoTransferPage, NoTransferPageID, true)
NUV_SETTING_PAGE_CTOR(OverlayPage, OverlayPageID, true)
NUV_SETTING_PAGE_CTOR(RewritePage, RewritePageID, handler.isRewriteSupported())
NUV_SETTING_PAGE_CTOR(LaminationPage, LaminationPageID, false)
NUV_SETTING_PAGE_CTOR(MagneticEncodingPage, MagneticEncodingPageID, false)
NUV_SETTING_PAGE_CTOR(RetransfertPage, RetransfertPageID, true)
