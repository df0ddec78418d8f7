<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolRotate</name>
    <message>
        <source>Do you want to apply the rotation?</source>
        <translation>Voulez-vous appliquer la rotation ?</translation>
    </message>
</context>
<context>
    <name>KelvToolTransform</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This tool doesn't support text layer, please choose an image layer on the layer manager.</source>
        <translation>Cet outil ne prend pas en charge les calques de texte, veuillez choisir un calque d'image dans le gestionnaire de calques.</translation>
    </message>
    <message>
        <source>Transformed out of canvas</source>
        <translation>Transformé hors du canevas</translation>
    </message>
    <message>
        <source>Do you want to apply the transformation?</source>
        <translation>Voulez-vous appliquer la transformation ?</translation>
    </message>
</context>
<context>
    <name>KelvTransformSupport</name>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Press Yes to apply, or No to cancel this operation</source>
        <translation>Appuyez sur Oui pour appliquer, ou sur Non pour annuler cette opération</translation>
    </message>
</context>
<context>
    <name>KelvToolRotateWidgetClass</name>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolTransformWidgetClass</name>
    <message>
        <source>KelvToolTransformWidget</source>
        <translation>KelvToolTransformWidget</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
