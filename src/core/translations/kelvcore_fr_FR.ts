<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>Erreur d&apos;analyse du fichier %1</translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>Document sans titre</translation>
    </message>
</context>
<context>
    <name>KelvFilterPresetsWidget</name>
    <message>
        <source>Presets&gt;&gt;&gt;</source>
        <translation>Préréglages&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Save current parameters.</source>
        <translation>Enregistrer les paramètres actuels.</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please select a preset to delete.</source>
        <translation>Sélectionnez un préréglage à supprimer.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Do you really want to delete the preset: </source>
        <translation>Voulez-vous vraiment supprimer le préréglage : </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to delete preset: </source>
        <translation>Impossible de supprimer le préréglage : </translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Presets</source>
        <translation>&lt;&lt;&lt;Préréglages</translation>
    </message>
    <message>
        <source>Failed to rename preset to: </source>
        <translation>Impossible de renommer le préréglage en : </translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
</context>
<context>
    <name>KelvHistory</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>System is undoing, please wait!</source>
        <translation>Annulation en cours, veuillez patienter !</translation>
    </message>
</context>
<context>
    <name>KelvInputDialog</name>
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
    <name>KelvLayerBase</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Couleur plus foncée</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Couleur plus claire</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosité</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskCreateOrRemoveMemo</name>
    <message>
        <source>Create Mask</source>
        <translation>Créer un masque</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskFullMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>Modification du masque</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskInvertMemo</name>
    <message>
        <source>Invert Mask</source>
        <translation>Inverser le masque</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>Modification du masque</translation>
    </message>
</context>
<context>
    <name>KelvLayerModifyMemo</name>
    <message>
        <source>Layer Change</source>
        <translation>Modification du calque</translation>
    </message>
</context>
<context>
    <name>KelvMemoCanvasAndLayersChange</name>
    <message>
        <source>Canvas Change</source>
        <translation>Modification du canevas</translation>
    </message>
</context>
<context>
    <name>KelvMemoLayerListChange</name>
    <message>
        <source>Layer List Change</source>
        <translation>Modification de la liste des calques</translation>
    </message>
</context>
<context>
    <name>KelvMemoLoaderThread</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The undo step could not be read back from its swap file.</source>
        <translation>L&apos;étape d&apos;annulation n&apos;a pas pu être relue depuis son fichier d&apos;échange.</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
</context>
<context>
    <name>KelvPictureReader</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The picture is too large to open: %1 x %2 pixels.</source>
        <translation>L’image est trop grande pour être ouverte : %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>%1 is damaged and incomplete. The part of the picture that could be read is opened; the rest is missing.</source>
        <translation>Le fichier %1 est endommagé et incomplet. La partie de l'image qui a pu être lue est ouverte ; le reste manque.</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>Image endommagée</translation>
    </message>
</context>
<context>
    <name>KelvParamMemo</name>
    <message>
        <source>Apply Filter:</source>
        <translation>Appliquer le filtre : </translation>
    </message>
</context>
<context>
    <name>KelvPixelateTextLayerWidget</name>
    <message>
        <source>Text Pixelation</source>
        <translation>Pixellisation du texte</translation>
    </message>
    <message>
        <source>Pixelation Options</source>
        <translation>Options de pixellisation</translation>
    </message>
    <message>
        <source>Expand the text layer(in pixels)</source>
        <translation>Agrandir le calque de texte (en pixels)</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Expand to whole canvas</source>
        <translation>Étendre à tout le canevas</translation>
    </message>
    <message>
        <source>Confirm to pixelate</source>
        <translation>Pixelliser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvReadImageResizeWidgetClass</name>
    <message>
        <source>Resize Image</source>
        <translation>Redimensionner l&apos;image</translation>
    </message>
    <message>
        <source>The image exceeds the  maximum size your system supports.</source>
        <translation>L&apos;image dépasse la taille maximale prise en charge par votre système.</translation>
    </message>
    <message>
        <source>Please resize it before editing. This will not affect the
original image.</source>
        <translation>Redimensionnez-la avant de la modifier. L&apos;image
d&apos;origine ne sera pas modifiée.</translation>
    </message>
    <message>
        <source>Resize to</source>
        <translation>Nouvelle taille</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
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
</context>
<context>
    <name>KelvSelectionMemo</name>
    <message>
        <source>Selection Operation</source>
        <translation>Sélection</translation>
    </message>
</context>
<context>
    <name>KelvSparseModifyMemo</name>
    <message>
        <source>Painting Operation</source>
        <translation>Peinture</translation>
    </message>
</context>
<context>
    <name>KelvToolBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Cet outil ne prend pas en charge les calques de texte. Choisissez un calque d&apos;image dans le panneau des calques.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support layer mask.</source>
        <translation>Cet outil ne prend pas en charge les masques de calque.</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support selection mask.</source>
        <translation>Cet outil ne prend pas en charge les masques de sélection.</translation>
    </message>
    <message>
        <source>Apply: </source>
        <translation>Appliqué : </translation>
    </message>
    <message>
        <source>, used </source>
        <translation>, durée : </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to load preset: </source>
        <translation>Impossible de charger le préréglage : </translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Nom par défaut</translation>
    </message>
    <message>
        <source>Set Preset Name</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>Please input the name for this preset.It will override other preset, if the name is same as the other&apos;s.</source>
        <translation>Saisissez le nom de ce préréglage. Un préréglage du même nom sera remplacé.</translation>
    </message>
    <message>
        <source>Invalid preset name: </source>
        <translation>Nom de préréglage non valide : </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists, overwrite it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Failed to save preset: </source>
        <translation>Impossible d&apos;enregistrer le préréglage : </translation>
    </message>
</context>
<context>
    <name>KelvToolBlockDivided</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>Cet outil ne prend pas en charge les calques de texte !</translation>
    </message>
    <message>
        <source>Applying:</source>
        <translation>Application : </translation>
    </message>
</context>
<context>
    <name>KelvToolDefogBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Cet outil ne prend pas en charge les calques de texte. Choisissez un calque d&apos;image dans le panneau des calques.</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurBased</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>Cet outil ne prend pas en charge les calques de texte !</translation>
    </message>
</context>
<context>
    <name>KelvToolSingleChannelFilter</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Current layer doesn&apos;t have a mask!</source>
        <translation>Le calque actuel n&apos;a pas de masque !</translation>
    </message>
</context>
<context>
    <name>KelvToolUtil</name>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
</context>
</TS>
