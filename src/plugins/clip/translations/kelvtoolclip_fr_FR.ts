<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolClip</name>
    <message>
        <source>Double click to apply</source>
        <translation>Double-cliquez pour appliquer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No region selected, or the region is too small.</source>
        <translation>Aucune zone sélectionnée, ou la zone est trop petite.</translation>
    </message>
</context>
<context>
    <name>KelvToolClipWidgetClass</name>
    <message>
        <source>KelvToolClipWidget</source>
        <translation>KelvToolClipWidget</translation>
    </message>
    <message>
        <source>Proportion:</source>
        <translation>Proportion :</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Golden X</source>
        <translation>Nombre d'or X</translation>
    </message>
    <message>
        <source>Golden Y</source>
        <translation>Nombre d'or Y</translation>
    </message>
</context>
</TS>
