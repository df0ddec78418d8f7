<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>Réglage de la luminosité et du contraste</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>Paramètres de luminosité et de contraste</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
