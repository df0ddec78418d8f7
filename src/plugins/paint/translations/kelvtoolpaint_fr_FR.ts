<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvBlurSharpenPainter</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>KelvBrushPainter</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Lumière tamisée</translation>
    </message>
</context>
<context>
    <name>KelvBrushPicker</name>
    <message>
        <source>Brush:</source>
        <translation>Pinceau :</translation>
    </message>
</context>
<context>
    <name>KelvBrushSelectorClass</name>
    <message>
        <source>Hardness:</source>
        <translation>Dureté :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>KelvBrushSelector</source>
        <translation>KelvBrushSelector</translation>
    </message>
</context>
<context>
    <name>KelvEraserPainter</name>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Carré</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidgetClass</name>
    <message>
        <source>KelvToolBackgroundBlurWidget</source>
        <translation>KelvToolBackgroundBlurWidget</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundMonoBrush</name>
    <message>
        <source>Alert</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You have activated [undo] operation, the layer will be reverted to colourful image again, and this tool will be disactivated.</source>
        <translation>Vous avez utilisé [Annuler] : le calque redevient une image en couleur et cet outil sera désactivé.</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundMonoWidgetClass</name>
    <message>
        <source>KelvToolBackgroundMonoWidget</source>
        <translation>KelvToolBackgroundMonoWidget</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolBeautyBrushWidgetClass</name>
    <message>
        <source>KelvToolBeautyBrushWidget</source>
        <translation>KelvToolBeautyBrushWidget</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Blur radial:</source>
        <translation>Rayon du flou :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
</context>
<context>
    <name>KelvToolBlurSharpenWidget</name>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
</context>
<context>
    <name>KelvToolBrushWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>KelvToolBrushWidget</source>
        <translation>KelvToolBrushWidget</translation>
    </message>
</context>
<context>
    <name>KelvToolBucket</name>
    <message>
        <source>Set the threshold in the sidebar</source>
        <translation>Réglez le seuil dans la barre latérale</translation>
    </message>
</context>
<context>
    <name>KelvToolBucketWidgetClass</name>
    <message>
        <source>KelvToolBucketWidget</source>
        <translation>KelvToolBucketWidget</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>KelvToolCloneStamp</name>
    <message>
        <source>Press Ctrl + left button to choose the source.</source>
        <translation>Appuyez sur Ctrl + bouton gauche pour choisir la source.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You have to select the source (Ctrl + Left Button)!</source>
        <translation>Vous devez choisir la source (Ctrl + bouton gauche) !</translation>
    </message>
</context>
<context>
    <name>KelvToolDodgeBurnWidgetClass</name>
    <message>
        <source>Shadows</source>
        <translation>Tons foncés</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Tons clairs</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Plage :</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposition :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabel</name>
    <message>
        <source>Exif Text Label</source>
        <translation>Étiquette de texte Exif</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabelWidget</name>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top center</source>
        <translation>en haut au centre</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>center left</source>
        <translation>au centre à gauche</translation>
    </message>
    <message>
        <source>center</source>
        <translation>au centre</translation>
    </message>
    <message>
        <source>center right</source>
        <translation>au centre à droite</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom center</source>
        <translation>en bas au centre</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>Exif Summary (default)</source>
        <translation>Résumé Exif (par défaut)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabelWidgetClass</name>
    <message>
        <source>Exif Text Label</source>
        <translation>Étiquette de texte Exif</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Horizontal margin:</source>
        <translation>Marge horizontale :</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Vertical margin:</source>
        <translation>Marge verticale :</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Exif Item Selection:</source>
        <translation>Sélection des éléments Exif :</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Effacer </translation>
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
    <name>KelvToolGlslPaintBase</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>Cet outil ne prend pas en charge les calques de texte !</translation>
    </message>
</context>
<context>
    <name>KelvToolGradient</name>
    <message>
        <source>Set the threshold in the sidebar</source>
        <translation>Réglez le seuil dans la barre latérale</translation>
    </message>
    <message>
        <source>Foreground to Background</source>
        <translation>Premier plan vers arrière-plan</translation>
    </message>
    <message>
        <source>Foreground to Transparent</source>
        <translation>Premier plan vers transparent</translation>
    </message>
    <message>
        <source>Black to White</source>
        <translation>Noir vers blanc</translation>
    </message>
    <message>
        <source>Red to Green</source>
        <translation>Rouge vers vert</translation>
    </message>
</context>
<context>
    <name>KelvToolGradientWidget</name>
    <message>
        <source>gradient tool</source>
        <translation>gradient tool</translation>
    </message>
</context>
<context>
    <name>KelvToolGradientWidgetClass</name>
    <message>
        <source>KelvToolGradientWidget</source>
        <translation>KelvToolGradientWidget</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Angulaire</translation>
    </message>
    <message>
        <source>Reflected</source>
        <translation>Réfléchi</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverser</translation>
    </message>
</context>
<context>
    <name>KelvToolLiquifyBrushWidgetClass</name>
    <message>
        <source>KelvToolLiquifyWidget</source>
        <translation>KelvToolLiquifyWidget</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicBrushWidgetClass</name>
    <message>
        <source>KelvToolMosaicBrushWidget</source>
        <translation>KelvToolMosaicBrushWidget</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Mosaic size:</source>
        <translation>Taille de la mosaïque :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintBase</name>
    <message>
        <source>Shift + Wheel to change brush radius.</source>
        <translation>Maj + molette pour changer le rayon du pinceau.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Cet outil ne prend pas en charge les calques de texte. Choisissez un calque d&apos;image dans le gestionnaire de calques.</translation>
    </message>
</context>
<context>
    <name>KelvToolRedEyeWidgetClass</name>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolRepairWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
</context>
</TS>
