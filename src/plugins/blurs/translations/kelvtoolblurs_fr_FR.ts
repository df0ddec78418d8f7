<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolDiffuse</name>
    <message>
        <source>Diffuse style</source>
        <translation>Diffusion</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuseWidgetClass</name>
    <message>
        <source>Diffuse Settings</source>
        <translation>Paramètres de la diffusion</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Éclaircir</translation>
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
    <name>KelvToolEmboss</name>
    <message>
        <source>Emboss style</source>
        <translation>Estampage</translation>
    </message>
</context>
<context>
    <name>KelvToolEmbossWidgetClass</name>
    <message>
        <source>Emboss Settings</source>
        <translation>Paramètres de l'estampage</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Distance</translation>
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
    <name>KelvToolMosaic</name>
    <message>
        <source>Mosaic style</source>
        <translation>Mosaïque</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicWidgetClass</name>
    <message>
        <source>Mosaic Settings</source>
        <translation>Paramètres de la mosaïque</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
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
    <name>KelvToolMotionBlur</name>
    <message>
        <source>MotionBlur style</source>
        <translation>Flou de mouvement</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlurWidgetClass</name>
    <message>
        <source>Motion Blur Settings</source>
        <translation>Paramètres du flou de mouvement</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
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
    <name>KelvToolSobel</name>
    <message>
        <source>Detect edge</source>
        <translation>Détection des contours</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlass</name>
    <message>
        <source>Stained Glass style</source>
        <translation>Vitrail</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlassWidgetClass</name>
    <message>
        <source>Stained Glass Settings</source>
        <translation>Paramètres du vitrail</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>Taille des cellules</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>Épaisseur de la bordure</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de la bordure</translation>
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
    <name>KelvToolPictureFrame</name>
    <message>
        <source>Classical Picture Frame style</source>
        <translation>Cadre classique</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrameWidgetClass</name>
    <message>
        <source>Classical Picture Frame Settings</source>
        <translation>Paramètres du cadre classique</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlur</name>
    <message>
        <source>Zoom blur/Spin blur style, drag the graph in the box to move the blur center</source>
        <translation>Flou zoom ou rotatif ; faites glisser le dessin dans la case pour déplacer le centre du flou</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlurWidgetClass</name>
    <message>
        <source>Radial Blur Settings</source>
        <translation>Paramètres du flou radial</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlur</name>
    <message>
        <source>Surface Blur</source>
        <translation>Flou de surface</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlurWidgetClass</name>
    <message>
        <source>Surface Blur Settings</source>
        <translation>Paramètres du flou de surface</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Cadre texturé</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Cadre texturé</translation>
    </message>
</context>
</TS>
