<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>Reinicie Kelvari para aplicar la configuración de idioma.</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>Interacción</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>Actualizar el histograma en tiempo real.</translation>
    </message>
    <message>
        <source>Pixel Sampling (50,000 to 1,000,000):</source>
        <translation>Muestreo de píxeles (50.000 a 1.000.000):</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>Activar la amortiguación al arrastrar el lienzo.</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>Coeficiente de amortiguación (0 a 100):</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>Límite del tamaño de imagen</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>Ancho máximo:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>Alto máximo</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>Número máximo de píxeles</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> MPíxeles</translation>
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
        <translation>Cargar los archivos Raw directamente en Kelvari</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Configuración de Kelvari</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>Interacción</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Requiere reiniciar)</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Mostrar consejos al iniciar Kelvari.</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Mostrar la pantalla de bienvenida al iniciar Kelvari.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateAnswer</name>
    <message>
        <source>The answer carries no signed list of files.</source>
        <translation>La respuesta no incluye una lista de archivos firmada.</translation>
    </message>
    <message>
        <source>The list of files is not signed by the publisher.</source>
        <translation>La lista de archivos no está firmada por el editor.</translation>
    </message>
    <message>
        <source>The installer&apos;s name is not a plain file name.</source>
        <translation>El nombre del instalador no es un nombre de archivo simple.</translation>
    </message>
    <message>
        <source>The signed list of files does not name the installer.</source>
        <translation>La lista de archivos firmada no menciona el instalador.</translation>
    </message>
    <message>
        <source>The signed list of files gives the installer another version.</source>
        <translation>La lista de archivos firmada indica otra versión para el instalador.</translation>
    </message>
    <message>
        <source>The newest version&apos;s number is not a version number.</source>
        <translation>El número de la versión más reciente no es un número de versión.</translation>
    </message>
    <message>
        <source>The signed list of files or its signature is too long.</source>
        <translation>La lista de archivos firmada o su firma es demasiado larga.</translation>
    </message>
    <message>
        <source>The signed list of files does not mark this file as the installer.</source>
        <translation>La lista de archivos firmada no marca este archivo como el instalador.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateChecker</name>
    <message>
        <source>current version:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>Obteniendo la versión más reciente...</translation>
    </message>
    <message>
        <source>please check your network connection and press refresh button</source>
        <translation>Compruebe la conexión de red y pulse el botón Actualizar</translation>
    </message>
    <message>
        <source>Version:%1	 Released at:%2<byte value="xd"/>
Change log:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Versión: %1	 Publicada el: %2<byte value="xd"/>
Cambios:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The newest version:</source>
        <translation>Versión más reciente:</translation>
    </message>
    <message>
        <source>Your Version is The Lastest Version</source>
        <translation>Ya tiene la versión más reciente</translation>
    </message>
    <message>
        <source>The update information failed verification: %1</source>
        <translation>La información de actualización no superó la verificación: %1</translation>
    </message>
    <message>
        <source>The update information is larger than %1 and was refused.</source>
        <translation>La información de actualización ocupa más de %1 y se ha rechazado.</translation>
    </message>
    <message>
        <source>Looking for the newest version...</source>
        <translation>Buscando la versión más reciente...</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The update information has more levels or entries than its format allows and was refused.</source>
        <translation>La información de actualización tiene más niveles o entradas de los que permite su formato y se ha rechazado.</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Comprobación de actualizaciones</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Error en la comprobación de actualizaciones</translation>
    </message>
    <message>
        <source>The check for a newer version failed.</source>
        <translation>No se pudo comprobar si hay una versión más reciente.</translation>
    </message>
    <message>
        <source>No newer version</source>
        <translation>No hay una versión más reciente</translation>
    </message>
    <message>
        <source>No newer version is available.</source>
        <translation>No hay ninguna versión más reciente disponible.</translation>
    </message>
    <message>
        <source>The update information has an entry larger than its format allows and was refused.</source>
        <translation>La información de actualización tiene una entrada más grande de lo que permite su formato y se ha rechazado.</translation>
    </message>
    <message>
        <source>The update information has an encoding or markup that its format does not allow and was refused.</source>
        <translation>La información de actualización tiene una codificación o un marcado que su formato no permite y se ha rechazado.</translation>
    </message>
    <message>
        <source>The update information could not be read in time and was refused.</source>
        <translation>La información de actualización no se pudo leer a tiempo y se ha rechazado.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateCheckerClass</name>
    <message>
        <source>New version found</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>current version:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>Obteniendo la versión más reciente...</translation>
    </message>
    <message>
        <source>Update to the newest Kelvari online!</source>
        <translation>¡Actualice Kelvari a la última versión en línea!</translation>
    </message>
    <message>
        <source>Download from the Kelvari web site (may be faster)</source>
        <translation>Descargar desde el sitio web de Kelvari (puede ser más rápido)</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloader</name>
    <message>
        <source>Add a Folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Downloading.....</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Do you want to cancle download new version?</source>
        <translation>¿Desea cancelar la descarga de la nueva versión?</translation>
    </message>
    <message>
        <source>Failed to download the new Kelvari installer, please check your network connection.</source>
        <translation>No se pudo descargar el nuevo instalador de Kelvari; compruebe la conexión de red.</translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>The installer is verified. Close Kelvari and run it to update.</source>
        <translation>El instalador está verificado. Cierre Kelvari y ejecútelo para actualizar.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>The download was cancelled. You can also download the new installer from %1.</source>
        <translation>Se canceló la descarga. También puede descargar el nuevo instalador desde %1.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was deleted: %1</source>
        <translation>El instalador descargado no superó la verificación y se eliminó: %1</translation>
    </message>
    <message>
        <source>The installer&apos;s name in the update information is not a plain file name.</source>
        <translation>El nombre del instalador en la información de actualización no es un nombre de archivo simple.</translation>
    </message>
    <message>
        <source>The installer at the address is not the one the publisher&apos;s signed list names.</source>
        <translation>El instalador de esa dirección no es el que indica la lista firmada del editor.</translation>
    </message>
    <message>
        <source>The installer offered is older than the running version.</source>
        <translation>El instalador ofrecido es más antiguo que la versión en uso.</translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>No se ha descargado nada.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification: %1</source>
        <translation>El instalador descargado no superó la verificación: %1</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloaderClass</name>
    <message>
        <source>Kelvari Update Downloader</source>
        <translation>Descarga de actualizaciones de Kelvari</translation>
    </message>
    <message>
        <source>Downloading Version xxx</source>
        <translation>Descargando la versión xxx</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>The signature is not valid.</source>
        <translation>La firma no es válida.</translation>
    </message>
    <message>
        <source>The file has no signature.</source>
        <translation>El archivo no tiene firma.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Se canceló la descarga.</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>El nombre del archivo contiene un carácter de control.</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>El archivo es más largo de lo que indica la lista firmada del editor.</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>El tamaño del archivo no es el que indica la lista firmada del editor.</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>El archivo no es el que indica la lista firmada del editor (SHA-256).</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>No se pudo eliminar el archivo sin verificar %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>El servidor envió más de %1 para este archivo; se ha rechazado.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>Otro proceso eliminó el archivo descargado %1 antes de que pudiera comprobarse.</translation>
    </message>
</context>
</TS>
