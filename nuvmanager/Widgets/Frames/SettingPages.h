#pragma once

// The fifteen settings pages.
#include "CardPage.h"
#include "GenericSettingPage.h"
#include "GraphicalOptionsPage.h"
#include "LaminationPage.h"
#include "MagneticEncodingPage.h"
#include "NetworkPage.h"
#include "NoTransferPage.h"
#include "OptimizationPage.h"
#include "OverlayPage.h"
#include "PrinterPage.h"
#include "RetransfertPage.h"
#include "RewritePage.h"
#include "RibbonPage.h"
#include "ScannerPage.h"
#include "SecurityPage.h"
#include "UvPage.h"
