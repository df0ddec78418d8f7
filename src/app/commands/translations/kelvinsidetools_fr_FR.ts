<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvFeedBackWidgetClass</name>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="43"/>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="47"/>
        <source>Your feedback is very important for us to improve Kelvari.</source>
        <translation>Vos commentaires sont très importants pour améliorer Kelvari.</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="61"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvImageOptionJPEGClass</name>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="66"/>
        <source>JPEG Image Option</source>
        <translation>Options d&apos;image JPEG</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="71"/>
        <source>Quality setting</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="83"/>
        <source>Low/Small</source>
        <translation>Basse/Petit</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="86"/>
        <source>High/Large</source>
        <translation>Haute/Grand</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="89"/>
        <source>Calculate file size</source>
        <translation>Calculer la taille du fichier</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="100"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="104"/>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="109"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="111"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolImageSizeWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="57"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="136"/>
        <source>Bicubic</source>
        <translation>Bicubique</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="68"/>
        <source>Image Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="73"/>
        <source>Pixel Dimensions</source>
        <translation>Dimensions en pixels</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="78"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="80"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="259"/>
        <source>Px</source>
        <translation>px</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="82"/>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="84"/>
        <source>Percents</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="88"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="117"/>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="94"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="122"/>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="100"/>
        <source>Document Size</source>
        <translation>Taille du document</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="102"/>
        <source>percent</source>
        <translation>pourcentage</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="103"/>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="104"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="105"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="112"/>
        <source>pixels/inch</source>
        <translation>pixels/pouce</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="113"/>
        <source>pixels/cm</source>
        <translation>pixels/cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="127"/>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="134"/>
        <source>Nearest</source>
        <translation>Plus proche voisin</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="135"/>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="137"/>
        <source>Catmull-Rom</source>
        <translation>Catmull-Rom</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="138"/>
        <source>Lanczos3</source>
        <translation>Lanczos3</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="139"/>
        <source>Lanczos4</source>
        <translation>Lanczos4</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="142"/>
        <source>Resampling Algorithm:</source>
        <translation>Algorithme de rééchantillonnage :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="147"/>
        <source>Constrain Proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="152"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="154"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="429"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="437"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="430"/>
        <source>Width should be 4 to %1 pixels, height should be 4 to %2 pixels</source>
        <translation>La largeur doit être comprise entre 4 et %1 pixels, la hauteur entre 4 et %2 pixels</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="438"/>
        <source>Resizing to more than %1 pixels is not supported!</source>
        <translation>Le redimensionnement au-delà de %1 pixels n&apos;est pas pris en charge !</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNew</name>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>This document has been modified. Save it?</source>
        <translation>Ce document a été modifié. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="106"/>
        <source>layer</source>
        <translation>calque</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNewWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="102"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="107"/>
        <source>A number between %1 and %2 is required. Closest value inserted.</source>
        <translation>Un nombre compris entre %1 et %2 est requis. La valeur la plus proche a été insérée.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="109"/>
        <source>An interger between %1 and %2 is required. Closest value inserted.</source>
        <translation>Un entier compris entre %1 et %2 est requis. La valeur la plus proche a été insérée.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="130"/>
        <source>New Image</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="134"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="137"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="139"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="145"/>
        <source>Canvas Setting</source>
        <translation>Paramètres du canevas</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="148"/>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="149"/>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="150"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="151"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="159"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="432"/>
        <source>pixels/inch</source>
        <translation>pixels/pouce</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="160"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="434"/>
        <source>pixels/cm</source>
        <translation>pixels/cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="163"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="164"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="441"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="168"/>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="170"/>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="173"/>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="176"/>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="179"/>
        <source>Background Contents:</source>
        <translation>Contenu de l&apos;arrière-plan :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="183"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="185"/>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="238"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="244"/>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="239"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="245"/>
        <source>Parsing error for file %1</source>
        <translation>Erreur d&apos;analyse du fichier %1</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="254"/>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSave</name>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="94"/>
        <source>Kelvari Document</source>
        <translation>Document Kelvari</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="118"/>
        <source>Untitled Document</source>
        <translation>Document sans titre</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="153"/>
        <source>Save image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compression Option</source>
        <translation>Option de compression</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compress this tiff image using LZW (lossless compression method) ? </source>
        <translation>Compresser cette image TIFF avec LZW (compression sans perte) ?</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Failed to save %1, please check the folder and the free disk space.</source>
        <translation>Impossible d&apos;enregistrer %1. Veuillez vérifier le dossier et l&apos;espace disque disponible.</translation>
    </message>
    <message>
        <source>%1 was damaged and incomplete when it was opened: this document holds only the part that could be read. Replace the file with it?</source>
        <translation>Le fichier %1 était endommagé et incomplet à son ouverture : ce document ne contient que la partie qui a pu être lue. Remplacer le fichier par celui-ci ?</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>Image endommagée</translation>
    </message>
    <message>
        <source>%1 was not saved: the name has no file type. Please end it with a type such as .jpg or .kvd, or choose a type in the save dialog.</source>
        <translation>%1 n&apos;a pas été enregistré : le nom n&apos;a pas de type de fichier. Terminez-le par un type comme .jpg ou .kvd, ou choisissez un type dans la boîte d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>%1 was not saved: Kelvari cannot write files of the type &quot;%2&quot;. Please choose a type in the save dialog.</source>
        <translation>%1 n&apos;a pas été enregistré : Kelvari ne peut pas écrire de fichiers du type « %2 ». Choisissez un type dans la boîte d&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSaveAsPdf</name>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PostScript Document</source>
        <translation>Enregistrer en document PostScript</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PDF Document</source>
        <translation>Enregistrer en document PDF</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>PostScript Document</source>
        <translation>Document PostScript</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Cannot write the file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSelectionFeather</name>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Feathering Radius</source>
        <translation>Rayon du contour progressif</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Please input the radius:</source>
        <translation>Saisissez le rayon :</translation>
    </message>
</context>
<context>
    <name>KelvInsideTools</name>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="26"/>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="67"/>
        <location filename="../KelvInsideToolPaste.cpp" line="77"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="39"/>
        <source>Text layer not supported. Please choose an image layer on the layer manager.</source>
        <translation>Les calques de texte ne sont pas pris en charge. Veuillez choisir un calque d&apos;image dans le gestionnaire de calques.</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="48"/>
        <source>You have to make a selection before this operation.</source>
        <translation>Vous devez effectuer une sélection avant cette opération.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="55"/>
        <source>Open an image as a new layer</source>
        <translation>Ouvrir une image comme nouveau calque</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="68"/>
        <source>Failed to load </source>
        <translation>Impossible de charger </translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="70"/>
        <source>, unknown image format, please check it.</source>
        <translation>, format d&apos;image inconnu, veuillez le vérifier.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="78"/>
        <source>The picture on the clipboard is too large: at most %1 x %2 pixels and %3 pixels in all can be pasted.</source>
        <translation>L&apos;image du presse-papiers est trop grande : au plus %1 x %2 pixels et %3 pixels au total peuvent être collés.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="94"/>
        <source>layer</source>
        <translation>calque</translation>
    </message>
</context>
<context>
    <name>KelvInsidetoolFeedback</name>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="69"/>
        <source>Failed to connect to network, please check your network connection</source>
        <translation>Impossible de se connecter au réseau. Veuillez vérifier votre connexion réseau.</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Thank you</source>
        <translation>Merci</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Your feedback has been submitted to our database. Thank you!</source>
        <translation>Vos commentaires ont été transmis à notre base de données. Merci !</translation>
    </message>
</context>
</TS>
