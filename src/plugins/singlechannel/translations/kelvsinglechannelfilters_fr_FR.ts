<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvChannelInvert</name>
    <message>
        <source>Invert the Mask</source>
        <translation>Inverser le masque</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurves</name>
    <message>
        <source>Apply curves to mask</source>
        <translation>Appliquer des courbes au masque</translation>
    </message>
</context>
<context>
    <name>KelvChannelLevels</name>
    <message>
        <source>Apply levels to mask</source>
        <translation>Appliquer des niveaux au masque</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>Paramètres des courbes</translation>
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
<context>
    <name>KelvChannelLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>Paramètres des niveaux</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Couche :</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>Niveaux d'entrée :</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>Niveaux de sortie :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvChannelLevelsWidget</name>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>An integer between %1 and %2 is required.
Closest value is inserted.</source>
        <translation>Un entier compris entre %1 et %2 est requis.
La valeur la plus proche a été insérée.</translation>
    </message>
</context>
</TS>
