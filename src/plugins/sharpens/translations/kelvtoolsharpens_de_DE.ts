<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolBlur</name>
    <message>
        <source>Blur once</source>
        <translation>Einmal weichzeichnen</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlur</name>
    <message>
        <source>Gaussian blur filter</source>
        <translation>Gaußscher Weichzeichner</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurWidgetClass</name>
    <message>
        <source>Gaussian Blur Settings</source>
        <translation>Gaußscher-Weichzeichner-Einstellungen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPass</name>
    <message>
        <source>High pass filter</source>
        <translation>Hochpass</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPassWidgetClass</name>
    <message>
        <source>High Pass Settings</source>
        <translation>Hochpass-Einstellungen</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>KelvToolSharpen</name>
    <message>
        <source>Sharpen once</source>
        <translation>Einmal schärfen</translation>
    </message>
</context>
<context>
    <name>KelvToolUSM</name>
    <message>
        <source>Unsharpen-mask Sharpen</source>
        <translation>Unscharf maskieren</translation>
    </message>
</context>
<context>
    <name>KelvToolUSMWidgetClass</name>
    <message>
        <source>USM Settings</source>
        <translation>Unscharf-maskieren-Einstellungen</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
</context>
</TS>
