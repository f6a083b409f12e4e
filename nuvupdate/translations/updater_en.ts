<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Exit</translation>
    </message>
</context>
</TS>
