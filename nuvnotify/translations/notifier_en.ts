<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Your card printer is ready</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Discover its full potential !</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>In this tutorial, discover the printer driver interface and learn how to easily use the main features of your printer %1.</translation>
    </message>
</context>
<context>
    <name>TutoManager</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Your card printer is ready</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Discover its full potential !</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>In this tutorial, discover the printer driver interface and learn how to easily use the main features of your printer %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>New feature available!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>New options to improve colour rendering are now available.&lt;br&gt;Discover them and start using them today!</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Available updates for following components:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Please do not disconnect the printer during the update process!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Lamination module 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Lamination module 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Errors occurred during the software update process:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Following components have been successfully installed:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware resources LCD graphics:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Lamination module 1 firmware:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Lamination module 2 firmware:</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>Discover now</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Remind me later</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Ignore</translation>
    </message>
</context>
</TS>
