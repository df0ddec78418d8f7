<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>Veuillez redémarrer Kelvari pour appliquer le réglage de langue.</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>Mettre à jour l&apos;histogramme en temps réel.</translation>
    </message>
    <message>
        <source>Pixel Sampling (50,000 to 1,000,000):</source>
        <translation>Échantillonnage des pixels (50 000 à 1 000 000) :</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>Activer l&apos;amortissement lors du déplacement du canevas.</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>Coefficient d&apos;amortissement (0 à 100) :</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>Limite de taille d&apos;image</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>Largeur maximale :</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>Hauteur maximale</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>Nombre maximal de pixels</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> Mpixels</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>Charger directement les fichiers Raw dans Kelvari</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Réglages de Kelvari</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Redémarrage requis)</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Afficher les astuces au démarrage de Kelvari.</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Afficher l&apos;écran d&apos;accueil au démarrage de Kelvari.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateAnswer</name>
    <message>
        <source>The answer carries no signed list of files.</source>
        <translation>La réponse ne contient pas de liste de fichiers signée.</translation>
    </message>
    <message>
        <source>The list of files is not signed by the publisher.</source>
        <translation>La liste de fichiers n&apos;est pas signée par l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The installer&apos;s name is not a plain file name.</source>
        <translation>Le nom du programme d&apos;installation n&apos;est pas un simple nom de fichier.</translation>
    </message>
    <message>
        <source>The signed list of files does not name the installer.</source>
        <translation>La liste de fichiers signée ne mentionne pas le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>The signed list of files gives the installer another version.</source>
        <translation>La liste de fichiers signée indique une autre version pour le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>The newest version&apos;s number is not a version number.</source>
        <translation>Le numéro de la version la plus récente n&apos;est pas un numéro de version.</translation>
    </message>
    <message>
        <source>The signed list of files or its signature is too long.</source>
        <translation>La liste de fichiers signée ou sa signature est trop longue.</translation>
    </message>
    <message>
        <source>The signed list of files does not mark this file as the installer.</source>
        <translation>La liste de fichiers signée ne désigne pas ce fichier comme programme d&apos;installation.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateChecker</name>
    <message>
        <source>current version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>Recherche de la dernière version...</translation>
    </message>
    <message>
        <source>please check your network connection and press refresh button</source>
        <translation>Vérifiez votre connexion réseau et cliquez sur Actualiser</translation>
    </message>
    <message>
        <source>Version:%1	 Released at:%2<byte value="xd"/>
Change log:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Version : %1	 Publiée le : %2<byte value="xd"/>
Modifications :<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The newest version:</source>
        <translation>Dernière version :</translation>
    </message>
    <message>
        <source>Your Version is The Lastest Version</source>
        <translation>Vous disposez déjà de la dernière version</translation>
    </message>
    <message>
        <source>The update information failed verification: %1</source>
        <translation>Les informations de mise à jour n&apos;ont pas passé la vérification : %1</translation>
    </message>
    <message>
        <source>The update information is larger than %1 and was refused.</source>
        <translation>Les informations de mise à jour dépassent %1 et ont été refusées.</translation>
    </message>
    <message>
        <source>Looking for the newest version...</source>
        <translation>Recherche de la version la plus récente...</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Le serveur de mise à jour n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The update information has more levels or entries than its format allows and was refused.</source>
        <translation>Les informations de mise à jour comportent plus de niveaux ou d&apos;entrées que leur format ne le permet et ont été refusées.</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>The check for a newer version failed.</source>
        <translation>La recherche d&apos;une version plus récente a échoué.</translation>
    </message>
    <message>
        <source>No newer version</source>
        <translation>Aucune version plus récente</translation>
    </message>
    <message>
        <source>No newer version is available.</source>
        <translation>Aucune version plus récente n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The update information has an entry larger than its format allows and was refused.</source>
        <translation>Les informations de mise à jour comportent une entrée plus grande que leur format ne le permet et ont été refusées.</translation>
    </message>
    <message>
        <source>The update information has an encoding or markup that its format does not allow and was refused.</source>
        <translation>Les informations de mise à jour comportent un encodage ou un balisage que leur format ne permet pas et ont été refusées.</translation>
    </message>
    <message>
        <source>The update information could not be read in time and was refused.</source>
        <translation>Les informations de mise à jour n&apos;ont pas pu être lues à temps et ont été refusées.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateCheckerClass</name>
    <message>
        <source>New version found</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>current version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>Recherche de la dernière version...</translation>
    </message>
    <message>
        <source>Update to the newest Kelvari online!</source>
        <translation>Mettez Kelvari à jour en ligne vers la dernière version !</translation>
    </message>
    <message>
        <source>Download from the Kelvari web site (may be faster)</source>
        <translation>Télécharger depuis le site de Kelvari (parfois plus rapide)</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloader</name>
    <message>
        <source>Add a Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Downloading.....</source>
        <translation>Téléchargement en cours...</translation>
    </message>
    <message>
        <source>Do you want to cancle download new version?</source>
        <translation>Voulez-vous annuler le téléchargement de la nouvelle version ?</translation>
    </message>
    <message>
        <source>Failed to download the new Kelvari installer, please check your network connection.</source>
        <translation>Impossible de télécharger le nouveau programme d&apos;installation de Kelvari, vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>The installer is verified. Close Kelvari and run it to update.</source>
        <translation>Le programme d&apos;installation est vérifié. Fermez Kelvari et lancez-le pour effectuer la mise à jour.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>The download was cancelled. You can also download the new installer from %1.</source>
        <translation>Le téléchargement a été annulé. Vous pouvez aussi télécharger le nouveau programme d&apos;installation depuis %1.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was deleted: %1</source>
        <translation>Le programme d&apos;installation téléchargé n&apos;a pas passé la vérification et a été supprimé : %1</translation>
    </message>
    <message>
        <source>The installer&apos;s name in the update information is not a plain file name.</source>
        <translation>Le nom du programme d&apos;installation dans les informations de mise à jour n&apos;est pas un simple nom de fichier.</translation>
    </message>
    <message>
        <source>The installer at the address is not the one the publisher&apos;s signed list names.</source>
        <translation>Le programme d&apos;installation à cette adresse n&apos;est pas celui que nomme la liste signée de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The installer offered is older than the running version.</source>
        <translation>Le programme d&apos;installation proposé est plus ancien que la version en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>Rien n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification: %1</source>
        <translation>Le programme d&apos;installation téléchargé n&apos;a pas passé la vérification : %1</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloaderClass</name>
    <message>
        <source>Kelvari Update Downloader</source>
        <translation>Téléchargement de la mise à jour de Kelvari</translation>
    </message>
    <message>
        <source>Downloading Version xxx</source>
        <translation>Téléchargement de la version xxx</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>The signature is not valid.</source>
        <translation>La signature n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The file has no signature.</source>
        <translation>Le fichier n&apos;a pas de signature.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>Le nom du fichier contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>Le fichier est plus long que ne l&apos;indique la liste signée de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>La taille du fichier n&apos;est pas celle qu&apos;indique la liste signée de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>Le fichier n&apos;est pas celui que nomme la liste signée de l&apos;éditeur (SHA-256).</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>Le fichier non vérifié %1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>Le serveur a envoyé plus de %1 pour ce fichier ; il a été refusé.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Le serveur de mise à jour n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>Le fichier téléchargé %1 a été supprimé par autre chose avant d&apos;avoir pu être vérifié.</translation>
    </message>
</context>
</TS>
