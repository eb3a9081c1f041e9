<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccountInfo</name>
    <message>
        <source>  ·  Velmora included</source>
        <translation>  ·  Velmora incluido</translation>
    </message>
</context>
<context>
    <name>Background</name>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Acento</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Gris claro</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit Slide</source>
        <translation>Ajustar diapositiva</translation>
    </message>
    <message>
        <source>  Nothing to paste</source>
        <translation>  Nada que pegar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: zarovu [QT-OPTION...]
       zarovu --export-pdf|--export-pptx|--export-odp FILE [--document ID]
       zarovu --import FILE
       zarovu --version | --help

Velmora Zarovu, the presentation editor of a Velmora service.

Without options it opens the editor window. When no sign-in is kept in the
desktop credential store, it first asks for your work e-mail and password;
the sign-in is then kept there for the next start.

Options:
  --export-pdf FILE   write a presentation to FILE as PDF, without a window,
                      signed in with the kept sign-in, and exit: 0 once the
                      file is in place, 1 when it failed, 2 for arguments
                      that are not understood
  --export-pptx FILE  the same as a PowerPoint presentation (.pptx), and
  --export-odp FILE   as an OpenDocument presentation (.odp): editable text,
                      shapes, pictures and notes
  --document ID       with an export: the presentation with this id
                      (default: the first one the service lists)
  --import FILE       make the .pptx or .odp FILE a new presentation on the
                      service, with its pictures, and exit: its id goes to
                      standard output and what was left out to standard
                      error; exit codes as for --export-pdf
  --version           print the version and exit
  -h, --help          print this help and exit

Qt&apos;s own options, such as -platform NAME or -style NAME, are accepted too.

Environment:
  VELMORA_API         base URL of the service, for example
                      http://127.0.0.1:8750 (default: the built-in one)
  ZAROVU_TRACE_STARTUP  when set (and not 0), print start-up milestones on
                      standard error
</source>
        <translation>Uso: zarovu [OPCIÓN-QT...]
     zarovu --export-pdf|--export-pptx|--export-odp ARCHIVO [--document ID]
     zarovu --import ARCHIVO
     zarovu --version | --help

Velmora Zarovu, el editor de presentaciones de un servicio Velmora.

Sin opciones abre la ventana del editor. Si el almacén de credenciales del
escritorio no guarda ningún inicio de sesión, primero pide su correo de
trabajo y su contraseña; el inicio de sesión se guarda allí para el próximo
arranque.

Opciones:
  --export-pdf ARCHIVO   escribir una presentación en ARCHIVO como PDF, sin
                         ventana, con el inicio de sesión guardado, y salir:
                         0 cuando el archivo está en su sitio, 1 si falló,
                         2 para argumentos que no se entienden
  --export-pptx ARCHIVO  lo mismo como presentación de PowerPoint (.pptx), y
  --export-odp ARCHIVO   como presentación OpenDocument (.odp): texto
                         editable, formas, imágenes y notas
  --document ID          con una exportación: la presentación con este id
                         (por defecto: la primera que lista el servicio)
  --import ARCHIVO       convertir el ARCHIVO .pptx u .odp en una presentación
                         nueva en el servicio, con sus imágenes, y salir: su id
                         va a la salida estándar y lo que se omitió a la salida
                         de errores; códigos de salida como en --export-pdf
  --version              mostrar la versión y salir
  -h, --help             mostrar esta ayuda y salir

También se aceptan las opciones propias de Qt, como -platform NOMBRE o
-style NOMBRE.

Entorno:
  VELMORA_API            URL base del servicio, por ejemplo
                         http://127.0.0.1:8750 (por defecto: la incorporada)
  ZAROVU_TRACE_STARTUP   si está definida (y no es 0), muestra los hitos del
                         arranque en la salida de errores
</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>the service refused the stored sign-in; start zarovu and sign in</source>
        <translation>el servicio rechazó el inicio de sesión guardado; inicie zarovu e inicie sesión</translation>
    </message>
    <message>
        <source>the service has no such presentation</source>
        <translation>el servicio no tiene esa presentación</translation>
    </message>
    <message>
        <source>the service answered with status %1</source>
        <translation>el servicio respondió con el estado %1</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>el servicio no respondió a tiempo</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>no se pudo conectar con el servicio</translation>
    </message>
    <message>
        <source>the list of presentations could not be read: %1</source>
        <translation>no se pudo leer la lista de presentaciones: %1</translation>
    </message>
    <message>
        <source>the presentation could not be opened: %1</source>
        <translation>no se pudo abrir la presentación: %1</translation>
    </message>
    <message>
        <source>the account holds no presentation</source>
        <translation>la cuenta no tiene ninguna presentación</translation>
    </message>
    <message>
        <source>no presentation with the id &quot;%1&quot;</source>
        <translation>no hay ninguna presentación con el id «%1»</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>exportado a %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;</source>
        <translation>argumento desconocido «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>not signed in; start zarovu and sign in first</source>
        <translation>no ha iniciado sesión; inicie zarovu e inicie sesión primero</translation>
    </message>
    <message>
        <source>only one of --export-pdf, --export-pptx and --export-odp may be given</source>
        <translation>solo se puede indicar una de --export-pdf, --export-pptx y --export-odp</translation>
    </message>
</context>
<context>
    <name>CommandLineImport</name>
    <message>
        <source>usage: zarovu --import FILE</source>
        <translation>uso: zarovu --import ARCHIVO</translation>
    </message>
    <message>
        <source>not signed in; start zarovu and sign in first</source>
        <translation>no ha iniciado sesión; abra zarovu e inicie sesión primero</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 no se ha importado: %2</translation>
    </message>
</context>
<context>
    <name>DeckExport</name>
    <message>
        <source>, but 1 picture could not be had and is drawn as a placeholder</source>
        <translation>, pero 1 imagen no se pudo obtener y se muestra como marcador de posición</translation>
    </message>
    <message numerus="yes">
        <source>, but %n pictures could not be had and are drawn as placeholders</source>
        <translation>
            <numerusform>, pero %n imagen no se pudo obtener y se muestra como marcador de posición</numerusform>
            <numerusform>, pero %n imágenes no se pudieron obtener y se muestran como marcadores de posición</numerusform>
        </translation>
    </message>
    <message>
        <source>there is nothing to export</source>
        <translation>no hay nada que exportar</translation>
    </message>
    <message>
        <source>no new page could be started</source>
        <translation>no se pudo empezar una página nueva</translation>
    </message>
    <message>
        <source>the output could not be started</source>
        <translation>no se pudo iniciar la salida</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>la impresora informó de un error</translation>
    </message>
    <message>
        <source>the file could not be put in place</source>
        <translation>no se pudo colocar el archivo en su sitio</translation>
    </message>
    <message>
        <source>a picture of that size cannot be made</source>
        <translation>no se puede crear una imagen de ese tamaño</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>no se pudo dibujar la imagen</translation>
    </message>
    <message>
        <source>a picture holds one slide</source>
        <translation>una imagen contiene una sola diapositiva</translation>
    </message>
</context>
<context>
    <name>DocLabels</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source> (last saved %1)</source>
        <translation> (guardado por última vez %1)</translation>
    </message>
    <message>
        <source>%1 — shared by %2</source>
        <translation>%1 — compartida por %2</translation>
    </message>
</context>
<context>
    <name>DocumentClient</name>
    <message>
        <source>Untitled presentation</source>
        <translation>Presentación sin título</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>  Saving… (pictures %1 of %2)</source>
        <translation>  Guardando… (imágenes %1 de %2)</translation>
    </message>
    <message>
        <source>  Opening…</source>
        <translation>  Abriendo…</translation>
    </message>
    <message>
        <source>  Saving…</source>
        <translation>  Guardando…</translation>
    </message>
    <message>
        <source>  Saved</source>
        <translation>  Guardado</translation>
    </message>
    <message>
        <source>  Not opened: “%1” kept</source>
        <translation>  No se abrió: se mantiene «%1»</translation>
    </message>
    <message>
        <source>  Opened</source>
        <translation>  Abierto</translation>
    </message>
    <message>
        <source>  Can&apos;t reach the service</source>
        <translation>  No se puede conectar con el servicio</translation>
    </message>
    <message>
        <source>  Couldn&apos;t open the presentation</source>
        <translation>  No se pudo abrir la presentación</translation>
    </message>
    <message>
        <source>  Couldn&apos;t create the presentation</source>
        <translation>  No se pudo crear la presentación</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save the presentation</source>
        <translation>  No se pudo guardar la presentación</translation>
    </message>
    <message>
        <source>  Couldn&apos;t rename the presentation</source>
        <translation>  No se pudo cambiar el nombre de la presentación</translation>
    </message>
    <message>
        <source>  Couldn&apos;t delete the presentation</source>
        <translation>  No se pudo eliminar la presentación</translation>
    </message>
    <message>
        <source>  Not saved: changed elsewhere</source>
        <translation>  No guardado: se cambió en otro lugar</translation>
    </message>
    <message>
        <source>  No presentation is open</source>
        <translation>  No hay ninguna presentación abierta</translation>
    </message>
    <message>
        <source>  Renaming…</source>
        <translation>  Cambiando el nombre…</translation>
    </message>
    <message>
        <source>  Renamed; the title is stored with the next save</source>
        <translation>  Nombre cambiado; el título se guarda con el próximo guardado</translation>
    </message>
    <message>
        <source>  Renamed</source>
        <translation>  Nombre cambiado</translation>
    </message>
    <message>
        <source>  Deleting…</source>
        <translation>  Eliminando…</translation>
    </message>
    <message>
        <source>  Deleted</source>
        <translation>  Eliminado</translation>
    </message>
    <message>
        <source>  View only: this presentation is shared with you to view, so it cannot be saved</source>
        <translation>  Solo lectura: esta presentación se ha compartido con usted solo para verla, así que no se puede guardar</translation>
    </message>
    <message>
        <source>  Opened — View only</source>
        <translation>  Abierta — Solo lectura</translation>
    </message>
    <message>
        <source>  Not saved: this presentation is now shared with you to view only. Your edits are kept for recovery.</source>
        <translation>  No se ha guardado: esta presentación ahora se comparte con usted solo para verla. Sus cambios se conservan para recuperarlos.</translation>
    </message>
    <message>
        <source>  Not saved: this presentation is no longer shared with you. Your edits are kept for recovery.</source>
        <translation>  No se ha guardado: esta presentación ya no se comparte con usted. Sus cambios se conservan para recuperarlos.</translation>
    </message>
    <message>
        <source>  Deleted elsewhere</source>
        <translation>  Eliminada en otro lugar</translation>
    </message>
    <message>
        <source>%1 as a new presentation (the original can no longer be opened)</source>
        <translation>%1 como una presentación nueva (el original ya no se puede abrir)</translation>
    </message>
</context>
<context>
    <name>DocumentQuestionBoxes</name>
    <message>
        <source>Save changes to “%1”?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere since you opened it.</source>
        <translation>%1 se ha cambiado en otro lugar desde que lo abrió.</translation>
    </message>
    <message>
        <source>Save your version as a new presentation, or overwrite the other changes?</source>
        <translation>¿Guardar su versión como una presentación nueva o sobrescribir los otros cambios?</translation>
    </message>
    <message>
        <source>Save as New</source>
        <translation>Guardar como nueva</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Delete “%1”? It can&apos;t be undone.</source>
        <translation>¿Eliminar «%1»? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1?</source>
        <translation>¿Restaurar los cambios sin guardar de %1?</translation>
    </message>
</context>
<context>
    <name>DriveDialog</name>
    <message>
        <source>No files in your Stowra yet.</source>
        <translation>Todavía no hay archivos en su Stowra.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach your Stowra. Try again later.</source>
        <translation>No se puede conectar con su Stowra. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>  Saved to Stowra</source>
        <translation>  Guardado en Stowra</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save to Stowra</source>
        <translation>  No se pudo guardar en Stowra</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save to Stowra: the presentation wasn&apos;t saved</source>
        <translation>  No se pudo guardar en Stowra: la presentación no se guardó</translation>
    </message>
    <message>
        <source>  Couldn&apos;t open the file from Stowra</source>
        <translation>  No se pudo abrir el archivo de Stowra</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save current to Drive</source>
        <translation>Guardar la actual en Drive</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>New Deck</source>
        <translation>Nueva presentación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Exportar como PDF…</translation>
    </message>
    <message>
        <source>Save every slide as a page of a PDF</source>
        <translation>Guardar cada diapositiva como una página de un PDF</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print the slides</source>
        <translation>Imprimir las diapositivas</translation>
    </message>
    <message>
        <source>Export slide as PNG…</source>
        <translation>Exportar diapositiva como PNG…</translation>
    </message>
    <message>
        <source>Save the current slide as a picture</source>
        <translation>Guardar la diapositiva actual como imagen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit Velmora Zarovu</source>
        <translation>Salir de Velmora Zarovu</translation>
    </message>
    <message>
        <source>Open presentation…</source>
        <translation>Abrir presentación…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Delete presentation…</source>
        <translation>Eliminar presentación…</translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation>Nueva diapositiva</translation>
    </message>
    <message>
        <source>Add slide</source>
        <translation>Añadir diapositiva</translation>
    </message>
    <message>
        <source>Duplicate slide</source>
        <translation>Duplicar diapositiva</translation>
    </message>
    <message>
        <source>Delete slide</source>
        <translation>Eliminar diapositiva</translation>
    </message>
    <message>
        <source>↑ Up</source>
        <translation>↑ Subir</translation>
    </message>
    <message>
        <source>Move slide up</source>
        <translation>Subir la diapositiva</translation>
    </message>
    <message>
        <source>↓ Down</source>
        <translation>↓ Bajar</translation>
    </message>
    <message>
        <source>Move slide down</source>
        <translation>Bajar la diapositiva</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Grow font</source>
        <translation>Aumentar fuente</translation>
    </message>
    <message>
        <source>Shrink font</source>
        <translation>Reducir fuente</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Font/fill color</source>
        <translation>Color de fuente/relleno</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Insert rectangle</source>
        <translation>Insertar rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Insert ellipse</source>
        <translation>Insertar elipse</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Insert line</source>
        <translation>Insertar línea</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <translation>Tema %1</translation>
    </message>
    <message>
        <source>From Start</source>
        <translation>Desde el principio</translation>
    </message>
    <message>
        <source>Present from slide 1</source>
        <translation>Presentar desde la diapositiva 1</translation>
    </message>
    <message>
        <source>From Current</source>
        <translation>Desde la actual</translation>
    </message>
    <message>
        <source>Present from current slide</source>
        <translation>Presentar desde la diapositiva actual</translation>
    </message>
    <message>
        <source>Presenter View</source>
        <translation>Vista del moderador</translation>
    </message>
    <message>
        <source>Present from current slide with the presenter view</source>
        <translation>Presentar desde la diapositiva actual con la vista del moderador</translation>
    </message>
    <message>
        <source>Use Second Screen</source>
        <translation>Usar la segunda pantalla</translation>
    </message>
    <message>
        <source>With a second screen attached, show the slides there and the presenter view here</source>
        <translation>Con una segunda pantalla conectada, mostrar allí las diapositivas y aquí la vista del moderador</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Apply theme colours to text</source>
        <translation>Aplicar los colores del tema al texto</translation>
    </message>
    <message>
        <source>Give text whose colour nobody chose the colour that reads on its slide</source>
        <translation>Dar al texto cuyo color nadie eligió el color que se lee bien en su diapositiva</translation>
    </message>
    <message>
        <source>New slide from the %1 layout</source>
        <translation>Nueva diapositiva con el diseño %1</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Reemplazar…</translation>
    </message>
    <message>
        <source>Export as PowerPoint (.pptx)…</source>
        <translation>Exportar como PowerPoint (.pptx)…</translation>
    </message>
    <message>
        <source>Save the presentation for other editors, as .pptx</source>
        <translation>Guardar la presentación para otros editores, como .pptx</translation>
    </message>
    <message>
        <source>Export as OpenDocument (.odp)…</source>
        <translation>Exportar como OpenDocument (.odp)…</translation>
    </message>
    <message>
        <source>Save the presentation for other editors, as .odp</source>
        <translation>Guardar la presentación para otros editores, como .odp</translation>
    </message>
    <message>
        <source>Import presentation…</source>
        <translation>Importar presentación…</translation>
    </message>
    <message>
        <source>Make a .pptx or .odp file a new presentation on the service</source>
        <translation>Convertir un archivo .pptx u .odp en una presentación nueva del servicio</translation>
    </message>
    <message>
        <source>Export as PDF, print, save the slide as a picture, or export for other editors</source>
        <translation>Exportar como PDF, imprimir, guardar la diapositiva como imagen o exportar para otros editores</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palabras completas</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous match (Shift+Return)</source>
        <translation>Coincidencia anterior (Mayús+Intro)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next match (Return)</source>
        <translation>Coincidencia siguiente (Intro)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 reemplazada</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 reemplazadas</translation>
    </message>
</context>
<context>
    <name>FormatBar</name>
    <message>
        <source>Text formatting</source>
        <translation>Formato de texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>%1 is not installed on this computer: a similar font is shown</source>
        <translation>%1 no está instalada en este equipo: se muestra una fuente parecida</translation>
    </message>
</context>
<context>
    <name>InsertCommands</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Texto nuevo</translation>
    </message>
</context>
<context>
    <name>Interchange</name>
    <message>
        <source>The presentation could not be put together.</source>
        <translation>No se pudo componer la presentación.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>El archivo supera los %1 MB.</translation>
    </message>
    <message>
        <source>The file is not a zip archive, or its directory is damaged.</source>
        <translation>El archivo no es un archivo zip o su directorio está dañado.</translation>
    </message>
    <message>
        <source>The archive&apos;s directory is damaged.</source>
        <translation>El directorio del archivo comprimido está dañado.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 members.</source>
        <translation>El archivo comprimido contiene más de %1 elementos.</translation>
    </message>
    <message>
        <source>The archive names a member outside itself: %1</source>
        <translation>El archivo comprimido nombra un elemento fuera de sí mismo: %1</translation>
    </message>
    <message>
        <source>The archive holds two members named %1.</source>
        <translation>El archivo comprimido contiene dos elementos llamados %1.</translation>
    </message>
    <message>
        <source>The file lacks its part %1.</source>
        <translation>Al archivo le falta su parte %1.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 cannot be read.</source>
        <translation>No se puede leer el elemento %1 del archivo comprimido.</translation>
    </message>
    <message>
        <source>The archive inflates beyond what a presentation holds.</source>
        <translation>El archivo comprimido se descomprime más allá de lo que contiene una presentación.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 cannot be found.</source>
        <translation>No se encuentra el elemento %1 del archivo comprimido.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 is damaged.</source>
        <translation>El elemento %1 del archivo comprimido está dañado.</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 inflates beyond what a presentation holds (a zip bomb?).</source>
        <translation>El elemento %1 del archivo comprimido se descomprime más allá de lo que contiene una presentación (¿una bomba zip?).</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 is damaged (its checksum is wrong).</source>
        <translation>El elemento %1 del archivo comprimido está dañado (su suma de comprobación es incorrecta).</translation>
    </message>
    <message>
        <source>The picture %1 is not the %2 picture its name says.</source>
        <translation>La imagen %1 no es la imagen %2 que indica su nombre.</translation>
    </message>
    <message>
        <source>The picture %1 says it is %2 × %3 pixels, more than a slide can show.</source>
        <translation>La imagen %1 dice tener %2 × %3 píxeles, más de lo que puede mostrar una diapositiva.</translation>
    </message>
    <message>
        <source>A picture is named outside the file: %1</source>
        <translation>Una imagen se nombra fuera del archivo: %1</translation>
    </message>
    <message>
        <source>A slide holds more than %1 shapes.</source>
        <translation>Una diapositiva contiene más de %1 formas.</translation>
    </message>
    <message>
        <source>A slide nests its groups too deeply.</source>
        <translation>Una diapositiva anida sus grupos demasiado.</translation>
    </message>
    <message>
        <source>The file is an OpenDocument file, but not a presentation.</source>
        <translation>El archivo es un archivo OpenDocument, pero no una presentación.</translation>
    </message>
    <message>
        <source>The part %1 refers outside the file: %2</source>
        <translation>La parte %1 remite fuera del archivo: %2</translation>
    </message>
    <message>
        <source>The slide %1 has no content.</source>
        <translation>La diapositiva %1 no tiene contenido.</translation>
    </message>
    <message>
        <source>The file is not a PowerPoint presentation (it may be another Office document).</source>
        <translation>El archivo no es una presentación de PowerPoint (puede ser otro documento de Office).</translation>
    </message>
    <message>
        <source>The presentation lists a slide it does not hold.</source>
        <translation>La presentación enumera una diapositiva que no contiene.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a presentation: it cannot be imported.</source>
        <translation>Esto es un documento PDF, no una presentación: no se puede importar.</translation>
    </message>
    <message>
        <source>This is neither a PowerPoint (.pptx) nor an OpenDocument (.odp) presentation.</source>
        <translation>Esto no es una presentación de PowerPoint (.pptx) ni de OpenDocument (.odp).</translation>
    </message>
    <message>
        <source>The archive is neither a PowerPoint (.pptx) nor an OpenDocument (.odp) presentation.</source>
        <translation>El archivo comprimido no es una presentación de PowerPoint (.pptx) ni de OpenDocument (.odp).</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>1 chart</source>
        <translation>1 gráfico</translation>
    </message>
    <message>
        <source>%1 charts</source>
        <translation>%1 gráficos</translation>
    </message>
    <message>
        <source>1 table</source>
        <translation>1 tabla</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>%1 tablas</translation>
    </message>
    <message>
        <source>1 SmartArt diagram</source>
        <translation>1 diagrama SmartArt</translation>
    </message>
    <message>
        <source>%1 SmartArt diagrams</source>
        <translation>%1 diagramas SmartArt</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 vídeo</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 vídeos</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 sonido</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 sonidos</translation>
    </message>
    <message>
        <source>1 animated slide</source>
        <translation>1 diapositiva animada</translation>
    </message>
    <message>
        <source>%1 animated slides</source>
        <translation>%1 diapositivas animadas</translation>
    </message>
    <message>
        <source>1 embedded object</source>
        <translation>1 objeto incrustado</translation>
    </message>
    <message>
        <source>%1 embedded objects</source>
        <translation>%1 objetos incrustados</translation>
    </message>
    <message>
        <source>1 other shape</source>
        <translation>1 forma de otro tipo</translation>
    </message>
    <message>
        <source>%1 other shapes</source>
        <translation>%1 formas de otro tipo</translation>
    </message>
    <message>
        <source>1 picture in another format</source>
        <translation>1 imagen en otro formato</translation>
    </message>
    <message>
        <source>%1 pictures in other formats</source>
        <translation>%1 imágenes en otros formatos</translation>
    </message>
    <message>
        <source>1 other transition</source>
        <translation>1 transición de otro tipo</translation>
    </message>
    <message>
        <source>%1 other transitions</source>
        <translation>%1 transiciones de otro tipo</translation>
    </message>
    <message>
        <source>Imported 1 slide</source>
        <translation>1 diapositiva importada</translation>
    </message>
    <message>
        <source>Imported %1 slides</source>
        <translation>%1 diapositivas importadas</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; left out: %2</source>
        <translation>%1; omitidos: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The part %1 declares a document type, which a presentation never does: it is refused.</source>
        <translation>La parte %1 declara un tipo de documento, algo que una presentación nunca hace: se rechaza.</translation>
    </message>
    <message>
        <source>The part %1 uses an undeclared entity.</source>
        <translation>La parte %1 usa una entidad no declarada.</translation>
    </message>
    <message>
        <source>The part %1 holds too many elements.</source>
        <translation>La parte %1 contiene demasiados elementos.</translation>
    </message>
    <message>
        <source>The part %1 nests its elements too deeply.</source>
        <translation>La parte %1 anida sus elementos demasiado.</translation>
    </message>
    <message>
        <source>The part %1 is not well-formed XML (line %2: %3).</source>
        <translation>La parte %1 no es XML bien formado (línea %2: %3).</translation>
    </message>
    <message>
        <source>The part %1 is empty.</source>
        <translation>La parte %1 está vacía.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Desktop language</source>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <source>No dictionaries installed</source>
        <translation>No hay diccionarios instalados</translation>
    </message>
    <message>
        <source>The language the presentation is written in, for spelling</source>
        <translation>El idioma de la presentación, para la ortografía</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation>No se puede conectar con el servidor. Compruebe la conexión.</translation>
    </message>
    <message>
        <source>The server didn&apos;t answer in time. Try again.</source>
        <translation>El servidor no respondió a tiempo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Sign in - Velmora Zarovu</source>
        <translation>Iniciar sesión - Velmora Zarovu</translation>
    </message>
    <message>
        <source>Sign in with your Orvane organization account</source>
        <translation>Inicie sesión con la cuenta de su organización de Orvane</translation>
    </message>
    <message>
        <source>Work email</source>
        <translation>Correo electrónico del trabajo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Enter your email and password.</source>
        <translation>Escriba su correo electrónico y su contraseña.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Color %1</source>
        <translation>  Color %1</translation>
    </message>
    <message>
        <source>More Colours</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Theme colours</source>
        <translation>Colores del tema</translation>
    </message>
    <message>
        <source>More colours…</source>
        <translation>Más colores…</translation>
    </message>
    <message>
        <source>  Select an element first</source>
        <translation>  Seleccione primero un elemento</translation>
    </message>
    <message>
        <source>  Theme applied to all slides</source>
        <translation>  Tema aplicado a todas las diapositivas</translation>
    </message>
    <message>
        <source>  Background set</source>
        <translation>  Fondo establecido</translation>
    </message>
    <message>
        <source>  Transition: %1</source>
        <translation>  Transición: %1</translation>
    </message>
    <message>
        <source>PNG picture, 1920 × 1080 (*.png)</source>
        <translation>Imagen PNG, 1920 × 1080 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 3840 × 2160 (*.png)</source>
        <translation>Imagen PNG, 3840 × 2160 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 1280 × 720 (*.png)</source>
        <translation>Imagen PNG, 1280 × 720 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 960 × 540 (*.png)</source>
        <translation>Imagen PNG, 960 × 540 (*.png)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - slide %2</source>
        <translation>%1 - diapositiva %2</translation>
    </message>
    <message>
        <source>Export slide as PNG</source>
        <translation>Exportar diapositiva como PNG</translation>
    </message>
    <message>
        <source>  Exported to %1</source>
        <translation>  Exportado a %1</translation>
    </message>
    <message>
        <source>  Printed</source>
        <translation>  Impreso</translation>
    </message>
    <message>
        <source>  Slide saved as %1</source>
        <translation>  Diapositiva guardada como %1</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2…</source>
        <translation>Exportando página %1 de %2…</translation>
    </message>
    <message>
        <source>  Export cancelled</source>
        <translation>  Exportación cancelada</translation>
    </message>
    <message>
        <source>  Export failed: %1</source>
        <translation>  Error al exportar: %1</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>La exportación falló: %1</translation>
    </message>
    <message>
        <source>  Text added</source>
        <translation>  Texto añadido</translation>
    </message>
    <message>
        <source>  Rectangle added</source>
        <translation>  Rectángulo añadido</translation>
    </message>
    <message>
        <source>  Ellipse added</source>
        <translation>  Elipse añadida</translation>
    </message>
    <message>
        <source>  Line added</source>
        <translation>  Línea añadida</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>  Picture added</source>
        <translation>  Imagen añadida</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Open from / save to your Stowra</source>
        <translation>Abrir desde / guardar en su Stowra</translation>
    </message>
    <message>
        <source>Font (selected)</source>
        <translation>Fuente (selección)</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Themes (all slides)</source>
        <translation>Temas (todas las diapositivas)</translation>
    </message>
    <message>
        <source>Background (slide)</source>
        <translation>Fondo (diapositiva)</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>Transiciones</translation>
    </message>
    <message>
        <source>Transition: %1</source>
        <translation>Transición: %1</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Start Slide Show</source>
        <translation>Iniciar presentación</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>Diapositiva %1</translation>
    </message>
    <message>
        <source>  Slide copied</source>
        <translation>  Diapositiva copiada</translation>
    </message>
    <message>
        <source>  Slide cut</source>
        <translation>  Diapositiva cortada</translation>
    </message>
    <message>
        <source>  No slides to paste</source>
        <translation>  No hay diapositivas que pegar</translation>
    </message>
    <message>
        <source>  The slides on the clipboard could not be read</source>
        <translation>  No se pudieron leer las diapositivas del portapapeles</translation>
    </message>
    <message>
        <source>  Text already has the theme colours</source>
        <translation>  El texto ya tiene los colores del tema</translation>
    </message>
    <message>
        <source>  Theme colours applied to text</source>
        <translation>  Colores del tema aplicados al texto</translation>
    </message>
    <message>
        <source>New Slide from Layout</source>
        <translation>Nueva diapositiva desde diseño</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>Add a slide from a layout after the current one</source>
        <translation>Añadir una diapositiva desde un diseño después de la actual</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>  The presentation is still being created; share it in a moment</source>
        <translation>  La presentación todavía se está creando; compártala dentro de un momento</translation>
    </message>
    <message>
        <source> — View only</source>
        <translation> — Solo lectura</translation>
    </message>
    <message>
        <source>“%1” was deleted elsewhere. Your edits are kept here.</source>
        <translation>«%1» se eliminó en otro lugar. Sus cambios se conservan aquí.</translation>
    </message>
    <message>
        <source>Save as new</source>
        <translation>Guardar como nueva</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>%1 also changed 1 element you changed</source>
        <translation>%1 también cambió 1 elemento que usted cambió</translation>
    </message>
    <message>
        <source>%1 also changed %2 elements you changed</source>
        <translation>%1 también cambió %2 elementos que usted cambió</translation>
    </message>
    <message>
        <source>Show theirs</source>
        <translation>Mostrar la suya</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Conservar la mía</translation>
    </message>
    <message>
        <source>Export as PowerPoint</source>
        <translation>Exportar como PowerPoint</translation>
    </message>
    <message>
        <source>PowerPoint presentation (*.pptx)</source>
        <translation>Presentación de PowerPoint (*.pptx)</translation>
    </message>
    <message>
        <source>Export as OpenDocument</source>
        <translation>Exportar como OpenDocument</translation>
    </message>
    <message>
        <source>OpenDocument presentation (*.odp)</source>
        <translation>Presentación de OpenDocument (*.odp)</translation>
    </message>
    <message>
        <source>Import presentation</source>
        <translation>Importar presentación</translation>
    </message>
    <message>
        <source>Presentations (*.pptx *.odp)</source>
        <translation>Presentaciones (*.pptx *.odp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>  Couldn&apos;t import the presentation: %1</source>
        <translation>  No se ha podido importar la presentación: %1</translation>
    </message>
    <message>
        <source>The presentation was not imported. %1</source>
        <translation>La presentación no se ha importado. %1</translation>
    </message>
    <message>
        <source>  An import is under way</source>
        <translation>  Ya hay una importación en curso</translation>
    </message>
    <message>
        <source>  Imported as “%1”; not opened, “%2” kept</source>
        <translation>  Importada como «%1»; no se ha abierto, se mantiene «%2»</translation>
    </message>
    <message>
        <source>“%1” was deleted elsewhere.</source>
        <translation>«%1» se eliminó en otro lugar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NotesDock</name>
    <message>
        <source>Hide the speaker notes</source>
        <translation>Ocultar las notas del orador</translation>
    </message>
    <message>
        <source>Speaker Notes</source>
        <translation>Notas del orador</translation>
    </message>
</context>
<context>
    <name>NotesPane</name>
    <message>
        <source>Click to add speaker notes</source>
        <translation>Haga clic para añadir notas del orador</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Open presentation</source>
        <translation>Abrir presentación</translation>
    </message>
    <message>
        <source>Type to filter by title</source>
        <translation>Escriba para filtrar por título</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>Compartidas conmigo</translation>
    </message>
</context>
<context>
    <name>PastedPictures</name>
    <message>
        <source>The picture is too large to paste</source>
        <translation>La imagen es demasiado grande para pegarla</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture cannot be read</source>
        <translation>No se puede leer la imagen del portapapeles</translation>
    </message>
    <message>
        <source>The picture could not be kept in %1: %2</source>
        <translation>No se pudo guardar la imagen en %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a picture</source>
        <translation>%1 no es una imagen</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>PicturePlaceholder</name>
    <message>
        <source>Picture not shown: %1 is not on this computer, and its copy on the service cannot be had: %2</source>
        <translation>Imagen no mostrada: %1 no está en este equipo y no se puede obtener su copia del servicio: %2</translation>
    </message>
    <message>
        <source>Picture not shown: “%1” is not a file on this computer</source>
        <translation>Imagen no mostrada: «%1» no es un archivo de este equipo</translation>
    </message>
    <message>
        <source>Picture file missing: %1</source>
        <translation>Falta el archivo de imagen: %1</translation>
    </message>
    <message>
        <source>Picture not shown: %1 is not a picture that can be shown</source>
        <translation>Imagen no mostrada: %1 no es una imagen que se pueda mostrar</translation>
    </message>
    <message>
        <source>Picture not shown yet: %1 is not on this computer, and its copy is being fetched from the service</source>
        <translation>Imagen aún no mostrada: %1 no está en este equipo y se está obteniendo su copia del servicio</translation>
    </message>
    <message>
        <source>Not on the service, so other computers cannot show it: </source>
        <translation>No está en el servicio, así que otros equipos no pueden mostrarla: </translation>
    </message>
</context>
<context>
    <name>PictureUploads</name>
    <message>
        <source>%1 is too large for the service: %2</source>
        <translation>%1 es demasiado grande para el servicio: %2</translation>
    </message>
    <message>
        <source>, at most </source>
        <translation>, como máximo </translation>
    </message>
    <message>
        <source>%1 is not a picture the service keeps (PNG, JPEG, GIF, BMP or WebP)</source>
        <translation>%1 no es una imagen que el servicio guarde (PNG, JPEG, GIF, BMP o WebP)</translation>
    </message>
    <message>
        <source>%1 does not fit in the account on the service%2</source>
        <translation>%1 no cabe en la cuenta del servicio%2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>%1 is too large to upload: %2, at most %3</source>
        <translation>%1 es demasiado grande para subirlo: %2, como máximo %3</translation>
    </message>
    <message>
        <source>the service could not be asked for %1</source>
        <translation>no se pudo consultar al servicio por %1</translation>
    </message>
    <message>
        <source>%1 changed or could not be read while it was saved</source>
        <translation>%1 cambió o no se pudo leer mientras se guardaba</translation>
    </message>
    <message>
        <source>%1 was not uploaded%2</source>
        <translation>%1 no se subió%2</translation>
    </message>
    <message>
        <source>, but %1 not uploaded (%2)</source>
        <translation>, pero %1 sin subir (%2)</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagen</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>; it goes up with the next save</source>
        <translation>; se subirá con el próximo guardado</translation>
    </message>
    <message>
        <source>; they go up with the next save</source>
        <translation>; se subirán con el próximo guardado</translation>
    </message>
    <message>
        <source>; 1 of them goes up with the next save</source>
        <translation>; 1 de ellas se subirá con el próximo guardado</translation>
    </message>
    <message numerus="yes">
        <source>; %n of them go up with the next save</source>
        <translation>
            <numerusform>; %n de ellas se subirá con el próximo guardado</numerusform>
            <numerusform>; %n de ellas se subirán con el próximo guardado</numerusform>
        </translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>una imagen</translation>
    </message>
    <message>
        <source>%1 is not on this computer</source>
        <translation>%1 no está en este equipo</translation>
    </message>
</context>
<context>
    <name>PresenceBadge</name>
    <message>
        <source>Also editing</source>
        <translation>También editando</translation>
    </message>
</context>
<context>
    <name>PresenterView</name>
    <message>
        <source>Presenter View</source>
        <translation>Vista del moderador</translation>
    </message>
    <message>
        <source>End of show</source>
        <translation>Fin de la presentación</translation>
    </message>
    <message>
        <source>No notes for this slide</source>
        <translation>No hay notas para esta diapositiva</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Swap Screens</source>
        <translation>Intercambiar pantallas</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>Finalizar presentación</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>Diapositiva %1 de %2</translation>
    </message>
    <message>
        <source>The audience sees a black screen</source>
        <translation>El público ve una pantalla negra</translation>
    </message>
    <message>
        <source>The audience sees a white screen</source>
        <translation>El público ve una pantalla blanca</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>&lt;b&gt;User&lt;/b&gt;</source>
        <translation>&lt;b&gt;Usuario&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>Configuración del perfil</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>ServiceImport</name>
    <message>
        <source>the service refused the sign-in; sign in again</source>
        <translation>el servicio ha rechazado el inicio de sesión; vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>the service answered with status %1</source>
        <translation>el servicio ha respondido con el estado %1</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>el servicio no ha respondido a tiempo</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>no se ha podido conectar con el servicio</translation>
    </message>
    <message>
        <source>  Importing… (pictures %1 of %2)</source>
        <translation>  Importando… (imagen %1 de %2)</translation>
    </message>
    <message>
        <source>Another import is under way.</source>
        <translation>Ya hay otra importación en curso.</translation>
    </message>
    <message>
        <source>  Importing %1…</source>
        <translation>  Importando %1…</translation>
    </message>
    <message>
        <source>A picture could not be put on the service: %1.</source>
        <translation>No se ha podido subir una imagen al servicio: %1.</translation>
    </message>
    <message>
        <source>%1 pictures could not be put on the service: %2.</source>
        <translation>No se han podido subir %1 imágenes al servicio: %2.</translation>
    </message>
    <message>
        <source>1 picture not kept by the service: %1</source>
        <translation>1 imagen no se guarda en el servicio: %1</translation>
    </message>
    <message>
        <source>%1 pictures not kept by the service: %2</source>
        <translation>%1 imágenes no se guardan en el servicio: %2</translation>
    </message>
    <message>
        <source>  Importing… (creating the presentation)</source>
        <translation>  Importando… (creando la presentación)</translation>
    </message>
    <message>
        <source>The presentation could not be created: %1.</source>
        <translation>No se ha podido crear la presentación: %1.</translation>
    </message>
    <message>
        <source>the service gave it no id</source>
        <translation>el servicio no le ha dado ningún id</translation>
    </message>
</context>
<context>
    <name>ShareClient</name>
    <message>
        <source>The service could not be reached.</source>
        <translation>No se ha podido contactar con el servicio.</translation>
    </message>
    <message>
        <source>The service refused the change (status %1).</source>
        <translation>El servicio ha rechazado el cambio (estado %1).</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Can edit</source>
        <translation>Puede editar</translation>
    </message>
    <message>
        <source>Can view</source>
        <translation>Puede ver</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>Compartir «%1»</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Only the owner can change who this presentation is shared with.</source>
        <translation>Solo el propietario puede cambiar con quién se comparte esta presentación.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Type the e-mail address of the person to share with.</source>
        <translation>Escriba la dirección de correo electrónico de la persona con quien desea compartir.</translation>
    </message>
</context>
<context>
    <name>SlideCommands</name>
    <message>
        <source>  Slide added</source>
        <translation>  Diapositiva añadida</translation>
    </message>
    <message>
        <source>  Duplicated</source>
        <translation>  Duplicada</translation>
    </message>
    <message>
        <source>  Can&apos;t delete last slide</source>
        <translation>  No se puede eliminar la última diapositiva</translation>
    </message>
    <message>
        <source>  Deleted</source>
        <translation>  Eliminado</translation>
    </message>
    <message>
        <source>  Already first</source>
        <translation>  Ya es la primera</translation>
    </message>
    <message>
        <source>  Moved up</source>
        <translation>  Subida</translation>
    </message>
    <message>
        <source>  Already last</source>
        <translation>  Ya es la última</translation>
    </message>
    <message>
        <source>  Moved down</source>
        <translation>  Bajada</translation>
    </message>
    <message>
        <source>  No slides to paste</source>
        <translation>  No hay diapositivas que pegar</translation>
    </message>
    <message>
        <source>  Slide pasted</source>
        <translation>  Diapositiva pegada</translation>
    </message>
    <message numerus="yes">
        <source>  %n slides pasted</source>
        <translation>
            <numerusform>  %n diapositiva pegada</numerusform>
            <numerusform>  %n diapositivas pegadas</numerusform>
        </translation>
    </message>
    <message>
        <source>  Slide moved</source>
        <translation>  Diapositiva movida</translation>
    </message>
</context>
<context>
    <name>SlideLayouts</name>
    <message>
        <source>Click to add title</source>
        <translation>Haga clic para agregar título</translation>
    </message>
    <message>
        <source>Click to add subtitle</source>
        <translation>Haga clic para agregar subtítulo</translation>
    </message>
    <message>
        <source>Click to add text</source>
        <translation>Haga clic para agregar texto</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Diapositiva de título</translation>
    </message>
    <message>
        <source>Title and Content</source>
        <translation>Título y objetos</translation>
    </message>
    <message>
        <source>Two Content</source>
        <translation>Dos objetos</translation>
    </message>
    <message>
        <source>Section Header</source>
        <translation>Encabezado de sección</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>Ignore All</source>
        <translation>Ignorar todo</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
</context>
<context>
    <name>StoredPictures</name>
    <message>
        <source>the service does not have it</source>
        <translation>el servicio no la tiene</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>el servicio no respondió a tiempo</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>no se pudo conectar con el servicio</translation>
    </message>
    <message>
        <source>the service could not send it (status %1)</source>
        <translation>el servicio no pudo enviarla (estado %1)</translation>
    </message>
    <message>
        <source>what the service sent is not the picture</source>
        <translation>lo que envió el servicio no es la imagen</translation>
    </message>
</context>
<context>
    <name>TextActions</name>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Negrita (Ctrl+B)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Cursiva (Ctrl+I)</translation>
    </message>
    <message>
        <source>U</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline (Ctrl+U)</source>
        <translation>Subrayado (Ctrl+U)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Bullets (Ctrl+Shift+8)</source>
        <translation>Viñetas (Ctrl+Mayús+8)</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Numbering (Ctrl+Shift+7)</source>
        <translation>Numeración (Ctrl+Mayús+7)</translation>
    </message>
    <message>
        <source>Decrease indent</source>
        <translation>Reducir sangría</translation>
    </message>
    <message>
        <source>Decrease indent (Shift+Tab)</source>
        <translation>Reducir sangría (Mayús+Tab)</translation>
    </message>
    <message>
        <source>Increase indent</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>Increase indent (Tab)</source>
        <translation>Aumentar sangría (Tab)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Align left (Ctrl+L)</source>
        <translation>Alinear a la izquierda (Ctrl+L)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Center (Ctrl+E)</source>
        <translation>Centrar (Ctrl+E)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Align right (Ctrl+R)</source>
        <translation>Alinear a la derecha (Ctrl+R)</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Justify (Ctrl+J)</source>
        <translation>Justificar (Ctrl+J)</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Shrink text on overflow</source>
        <translation>Reducir el texto si no cabe</translation>
    </message>
</context>
<context>
    <name>TitleEditor</name>
    <message>
        <source>Presentation title</source>
        <translation>Título de la presentación</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>No transition</source>
        <translation>Sin transición</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Desvanecer</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Empujar</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Barrido</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Couldn&apos;t check for updates right now.</source>
        <translation>No se pueden buscar actualizaciones en este momento.</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version (v%1).</source>
        <translation>Tiene la versión más reciente (v%1).</translation>
    </message>
    <message>
        <source>Update available: v%1 (you have v%2).

Download now?</source>
        <translation>Actualización disponible: v%1 (tiene la v%2).

¿Descargar ahora?</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the download right now.</source>
        <translation>No se puede iniciar la descarga en este momento.</translation>
    </message>
</context>
</TS>
