<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvFeedBackWidgetClass</name>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="43"/>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="47"/>
        <source>Your feedback is very important for us to improve Kelvari.</source>
        <translation>Sus comentarios son muy importantes para mejorar Kelvari.</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="58"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="61"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvImageOptionJPEGClass</name>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="66"/>
        <source>JPEG Image Option</source>
        <translation>Opciones de imagen JPEG</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="71"/>
        <source>Quality setting</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="83"/>
        <source>Low/Small</source>
        <translation>Baja/Pequeño</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="86"/>
        <source>High/Large</source>
        <translation>Alta/Grande</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="89"/>
        <source>Calculate file size</source>
        <translation>Calcular tamaño del archivo</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="100"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="104"/>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="109"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolImageSizeWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="57"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="136"/>
        <source>Bicubic</source>
        <translation>Bicúbica</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="68"/>
        <source>Image Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="73"/>
        <source>Pixel Dimensions</source>
        <translation>Dimensiones en píxeles</translation>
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
        <translation>Píxeles</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="84"/>
        <source>Percents</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="88"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="117"/>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="94"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="122"/>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="100"/>
        <source>Document Size</source>
        <translation>Tamaño del documento</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="102"/>
        <source>percent</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="103"/>
        <source>inches</source>
        <translation>pulgadas</translation>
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
        <translation>píxeles/pulgada</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="113"/>
        <source>pixels/cm</source>
        <translation>píxeles/cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="127"/>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="134"/>
        <source>Nearest</source>
        <translation>Vecino más próximo</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="135"/>
        <source>Bilinear</source>
        <translation>Bilineal</translation>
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
        <translation>Algoritmo de remuestreo:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="147"/>
        <source>Constrain Proportions</source>
        <translation>Restringir proporciones</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="152"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="154"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="429"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="437"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="430"/>
        <source>Width should be 4 to %1 pixels, height should be 4 to %2 pixels</source>
        <translation>El ancho debe ser de 4 a %1 píxeles y el alto de 4 a %2 píxeles</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="438"/>
        <source>Resizing to more than %1 pixels is not supported!</source>
        <translation>¡No se admite cambiar el tamaño a más de %1 píxeles!</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNew</name>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>This document has been modified. Save it?</source>
        <translation>Este documento se ha modificado. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="106"/>
        <source>layer</source>
        <translation>capa</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNewWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="102"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="107"/>
        <source>A number between %1 and %2 is required. Closest value inserted.</source>
        <translation>Se necesita un número entre %1 y %2. Se ha insertado el valor más cercano.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="109"/>
        <source>An interger between %1 and %2 is required. Closest value inserted.</source>
        <translation>Se necesita un número entero entre %1 y %2. Se ha insertado el valor más cercano.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="130"/>
        <source>New Image</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="134"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="137"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="139"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="145"/>
        <source>Canvas Setting</source>
        <translation>Ajustes del lienzo</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="148"/>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="149"/>
        <source>inches</source>
        <translation>pulgadas</translation>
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
        <translation>píxeles/pulgada</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="160"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="434"/>
        <source>pixels/cm</source>
        <translation>píxeles/cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="163"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="164"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="441"/>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="168"/>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="170"/>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="173"/>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="176"/>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="179"/>
        <source>Background Contents:</source>
        <translation>Contenido de fondo:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="183"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="185"/>
        <source>Preset:</source>
        <translation>Ajuste preestablecido:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="238"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="244"/>
        <source>Critical Error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="239"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="245"/>
        <source>Parsing error for file %1</source>
        <translation>Error al analizar el archivo %1</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="254"/>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSave</name>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="94"/>
        <source>Kelvari Document</source>
        <translation>Documento de Kelvari</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="118"/>
        <source>Untitled Document</source>
        <translation>Documento sin título</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="153"/>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compression Option</source>
        <translation>Opción de compresión</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compress this tiff image using LZW (lossless compression method) ? </source>
        <translation>¿Comprimir esta imagen TIFF con LZW (compresión sin pérdida)?</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Failed to save %1, please check the folder and the free disk space.</source>
        <translation>No se pudo guardar %1. Compruebe la carpeta y el espacio libre en el disco.</translation>
    </message>
    <message>
        <source>%1 was damaged and incomplete when it was opened: this document holds only the part that could be read. Replace the file with it?</source>
        <translation>El archivo %1 estaba dañado e incompleto al abrirlo: este documento solo contiene la parte que se pudo leer. ¿Reemplazar el archivo con él?</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>Imagen dañada</translation>
    </message>
    <message>
        <source>%1 was not saved: the name has no file type. Please end it with a type such as .jpg or .kvd, or choose a type in the save dialog.</source>
        <translation>%1 no se ha guardado: el nombre no tiene tipo de archivo. Termínelo con un tipo como .jpg o .kvd, o elija un tipo en el diálogo de guardar.</translation>
    </message>
    <message>
        <source>%1 was not saved: Kelvari cannot write files of the type &quot;%2&quot;. Please choose a type in the save dialog.</source>
        <translation>%1 no se ha guardado: Kelvari no puede escribir archivos del tipo «%2». Elija un tipo en el diálogo de guardar.</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSaveAsPdf</name>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PostScript Document</source>
        <translation>Guardar como documento PostScript</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PDF Document</source>
        <translation>Guardar como documento PDF</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>PostScript Document</source>
        <translation>Documento PostScript</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Cannot write the file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSelectionFeather</name>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Feathering Radius</source>
        <translation>Radio de calado</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Please input the radius:</source>
        <translation>Introduzca el radio:</translation>
    </message>
</context>
<context>
    <name>KelvInsideTools</name>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="26"/>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="67"/>
        <location filename="../KelvInsideToolPaste.cpp" line="77"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="39"/>
        <source>Text layer not supported. Please choose an image layer on the layer manager.</source>
        <translation>Las capas de texto no se admiten. Elija una capa de imagen en el administrador de capas.</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="48"/>
        <source>You have to make a selection before this operation.</source>
        <translation>Debe hacer una selección antes de esta operación.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="55"/>
        <source>Open an image as a new layer</source>
        <translation>Abrir una imagen como nueva capa</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="68"/>
        <source>Failed to load </source>
        <translation>No se pudo cargar </translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="70"/>
        <source>, unknown image format, please check it.</source>
        <translation>, formato de imagen desconocido; compruébelo.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="78"/>
        <source>The picture on the clipboard is too large: at most %1 x %2 pixels and %3 pixels in all can be pasted.</source>
        <translation>La imagen del portapapeles es demasiado grande: solo se pueden pegar %1 x %2 píxeles como máximo y %3 píxeles en total.</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="94"/>
        <source>layer</source>
        <translation>capa</translation>
    </message>
</context>
<context>
    <name>KelvInsidetoolFeedback</name>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="69"/>
        <source>Failed to connect to network, please check your network connection</source>
        <translation>No se pudo conectar a la red. Compruebe su conexión de red.</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Thank you</source>
        <translation>Gracias</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Your feedback has been submitted to our database. Thank you!</source>
        <translation>Sus comentarios se han enviado a nuestra base de datos. ¡Gracias!</translation>
    </message>
</context>
</TS>
