<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccountInfo</name>
    <message>
        <source>  ·  Velmora included</source>
        <translation>  ·  Velmora 付き</translation>
    </message>
</context>
<context>
    <name>Background</name>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>アクセント</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>ライトグレー</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit Slide</source>
        <translation>スライドに合わせる</translation>
    </message>
    <message>
        <source>  Nothing to paste</source>
        <translation>  貼り付けるものがありません</translation>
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
        <translation>使い方: zarovu [QT-オプション...]
        zarovu --export-pdf|--export-pptx|--export-odp ファイル [--document ID]
        zarovu --import ファイル
        zarovu --version | --help

Velmora Zarovu — Velmora サービスのプレゼンテーション エディター。

オプションなしではエディターのウィンドウを開きます。デスクトップの資格情報
ストアにサインインが保存されていない場合は、まず勤務先のメールアドレスと
パスワードを尋ね、次回の起動のためにそこへサインインを保存します。

オプション:
  --export-pdf ファイル   保存されたサインインを使い、ウィンドウを開かずに
                          プレゼンテーションを PDF としてファイルに書き出して
                          終了します: ファイルができたら 0、失敗したら 1、
                          理解できない引数には 2
  --export-pptx ファイル  同じく PowerPoint プレゼンテーション (.pptx) として、
  --export-odp ファイル   OpenDocument プレゼンテーション (.odp) として: 編集
                          できるテキスト、図形、画像、ノート
  --document ID           エクスポート時: この ID のプレゼンテーション
                          (既定: サービスが最初に挙げるもの)
  --import ファイル       .pptx または .odp ファイルを画像ごとサービス上の新しい
                          プレゼンテーションにして終了します: その ID は標準
                          出力へ、含まれなかったものは標準エラー出力へ。終了
                          コードは --export-pdf と同じ
  --version               バージョンを表示して終了
  -h, --help              このヘルプを表示して終了

-platform 名前 や -style 名前 など Qt 自体のオプションも使えます。

環境変数:
  VELMORA_API             サービスのベース URL。例:
                          http://127.0.0.1:8750 (既定: 組み込みのもの)
  ZAROVU_TRACE_STARTUP    設定されている (0 でない) と、起動の節目を標準
                          エラー出力に表示します
</translation>
    </message>
</context>
<context>
    <name>CommandLineExport</name>
    <message>
        <source>the service refused the stored sign-in; start zarovu and sign in</source>
        <translation>サービスが保存済みのサインインを拒否しました。zarovu を起動してサインインしてください</translation>
    </message>
    <message>
        <source>the service has no such presentation</source>
        <translation>サービスにそのプレゼンテーションはありません</translation>
    </message>
    <message>
        <source>the service answered with status %1</source>
        <translation>サービスがステータス %1 で応答しました</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>サービスが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>サービスに接続できませんでした</translation>
    </message>
    <message>
        <source>the list of presentations could not be read: %1</source>
        <translation>プレゼンテーションの一覧を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>the presentation could not be opened: %1</source>
        <translation>プレゼンテーションを開けませんでした: %1</translation>
    </message>
    <message>
        <source>the account holds no presentation</source>
        <translation>アカウントにプレゼンテーションがありません</translation>
    </message>
    <message>
        <source>no presentation with the id &quot;%1&quot;</source>
        <translation>ID「%1」のプレゼンテーションはありません</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>%1 にエクスポートしました</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;</source>
        <translation>不明な引数「%1」</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>not signed in; start zarovu and sign in first</source>
        <translation>サインインしていません。先に zarovu を起動してサインインしてください</translation>
    </message>
    <message>
        <source>only one of --export-pdf, --export-pptx and --export-odp may be given</source>
        <translation>--export-pdf、--export-pptx、--export-odp のうち指定できるのは 1 つだけです</translation>
    </message>
</context>
<context>
    <name>CommandLineImport</name>
    <message>
        <source>usage: zarovu --import FILE</source>
        <translation>使い方: zarovu --import ファイル</translation>
    </message>
    <message>
        <source>not signed in; start zarovu and sign in first</source>
        <translation>サインインしていません。先に zarovu を起動してサインインしてください</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 はインポートされませんでした: %2</translation>
    </message>
</context>
<context>
    <name>DeckExport</name>
    <message>
        <source>, but 1 picture could not be had and is drawn as a placeholder</source>
        <translation>。ただし画像 1 枚を取得できず、プレースホルダーで表示しています</translation>
    </message>
    <message numerus="yes">
        <source>, but %n pictures could not be had and are drawn as placeholders</source>
        <translation>
            <numerusform>。ただし画像 %n 枚を取得できず、プレースホルダーで表示しています</numerusform>
        </translation>
    </message>
    <message>
        <source>there is nothing to export</source>
        <translation>エクスポートするものがありません</translation>
    </message>
    <message>
        <source>no new page could be started</source>
        <translation>新しいページを開始できませんでした</translation>
    </message>
    <message>
        <source>the output could not be started</source>
        <translation>出力を開始できませんでした</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>プリンターがエラーを報告しました</translation>
    </message>
    <message>
        <source>the file could not be put in place</source>
        <translation>ファイルを配置できませんでした</translation>
    </message>
    <message>
        <source>a picture of that size cannot be made</source>
        <translation>その大きさの画像は作成できません</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>画像を描画できませんでした</translation>
    </message>
    <message>
        <source>a picture holds one slide</source>
        <translation>画像には 1 枚のスライドしか入りません</translation>
    </message>
</context>
<context>
    <name>DocLabels</name>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source> (last saved %1)</source>
        <translation>（最終保存 %1）</translation>
    </message>
    <message>
        <source>%1 — shared by %2</source>
        <translation>%1 — %2 さんが共有</translation>
    </message>
</context>
<context>
    <name>DocumentClient</name>
    <message>
        <source>Untitled presentation</source>
        <translation>無題のプレゼンテーション</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>  Saving… (pictures %1 of %2)</source>
        <translation>  保存中…（画像 %1 / %2）</translation>
    </message>
    <message>
        <source>  Opening…</source>
        <translation>  開いています…</translation>
    </message>
    <message>
        <source>  Saving…</source>
        <translation>  保存中…</translation>
    </message>
    <message>
        <source>  Saved</source>
        <translation>  保存しました</translation>
    </message>
    <message>
        <source>  Not opened: “%1” kept</source>
        <translation>  開けませんでした:「%1」のままです</translation>
    </message>
    <message>
        <source>  Opened</source>
        <translation>  開きました</translation>
    </message>
    <message>
        <source>  Can&apos;t reach the service</source>
        <translation>  サービスに接続できません</translation>
    </message>
    <message>
        <source>  Couldn&apos;t open the presentation</source>
        <translation>  プレゼンテーションを開けませんでした</translation>
    </message>
    <message>
        <source>  Couldn&apos;t create the presentation</source>
        <translation>  プレゼンテーションを作成できませんでした</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save the presentation</source>
        <translation>  プレゼンテーションを保存できませんでした</translation>
    </message>
    <message>
        <source>  Couldn&apos;t rename the presentation</source>
        <translation>  プレゼンテーションの名前を変更できませんでした</translation>
    </message>
    <message>
        <source>  Couldn&apos;t delete the presentation</source>
        <translation>  プレゼンテーションを削除できませんでした</translation>
    </message>
    <message>
        <source>  Not saved: changed elsewhere</source>
        <translation>  保存されていません: 別の場所で変更されました</translation>
    </message>
    <message>
        <source>  No presentation is open</source>
        <translation>  プレゼンテーションが開かれていません</translation>
    </message>
    <message>
        <source>  Renaming…</source>
        <translation>  名前を変更しています…</translation>
    </message>
    <message>
        <source>  Renamed; the title is stored with the next save</source>
        <translation>  名前を変更しました。タイトルは次回の保存時に保存されます</translation>
    </message>
    <message>
        <source>  Renamed</source>
        <translation>  名前を変更しました</translation>
    </message>
    <message>
        <source>  Deleting…</source>
        <translation>  削除しています…</translation>
    </message>
    <message>
        <source>  Deleted</source>
        <translation>  削除しました</translation>
    </message>
    <message>
        <source>  View only: this presentation is shared with you to view, so it cannot be saved</source>
        <translation>  閲覧のみ: このプレゼンテーションは閲覧用に共有されているため、保存できません</translation>
    </message>
    <message>
        <source>  Opened — View only</source>
        <translation>  開きました — 閲覧のみ</translation>
    </message>
    <message>
        <source>  Not saved: this presentation is now shared with you to view only. Your edits are kept for recovery.</source>
        <translation>  保存されませんでした: このプレゼンテーションは閲覧のみで共有されるようになりました。編集内容は復元用に保持されています。</translation>
    </message>
    <message>
        <source>  Not saved: this presentation is no longer shared with you. Your edits are kept for recovery.</source>
        <translation>  保存されませんでした: このプレゼンテーションは共有されなくなりました。編集内容は復元用に保持されています。</translation>
    </message>
    <message>
        <source>  Deleted elsewhere</source>
        <translation>  他の場所で削除されました</translation>
    </message>
    <message>
        <source>%1 as a new presentation (the original can no longer be opened)</source>
        <translation>%1 (新しいプレゼンテーションとして。元のものはもう開けません)</translation>
    </message>
</context>
<context>
    <name>DocumentQuestionBoxes</name>
    <message>
        <source>Save changes to “%1”?</source>
        <translation>「%1」への変更を保存しますか?</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere since you opened it.</source>
        <translation>%1 は開いた後に別の場所で変更されました。</translation>
    </message>
    <message>
        <source>Save your version as a new presentation, or overwrite the other changes?</source>
        <translation>自分の版を新しいプレゼンテーションとして保存しますか? それとも他の変更を上書きしますか?</translation>
    </message>
    <message>
        <source>Save as New</source>
        <translation>新規として保存</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Delete “%1”? It can&apos;t be undone.</source>
        <translation>「%1」を削除しますか? 元に戻せません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Restore unsaved changes to %1?</source>
        <translation>%1 の保存されていない変更を復元しますか?</translation>
    </message>
</context>
<context>
    <name>DriveDialog</name>
    <message>
        <source>No files in your Stowra yet.</source>
        <translation>Stowra にはまだファイルがありません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach your Stowra. Try again later.</source>
        <translation>Stowra に接続できません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>  Saved to Stowra</source>
        <translation>  Stowra に保存しました</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save to Stowra</source>
        <translation>  Stowra に保存できませんでした</translation>
    </message>
    <message>
        <source>  Couldn&apos;t save to Stowra: the presentation wasn&apos;t saved</source>
        <translation>  Stowra に保存できませんでした: プレゼンテーションが保存されていません</translation>
    </message>
    <message>
        <source>  Couldn&apos;t open the file from Stowra</source>
        <translation>  Stowra のファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save current to Drive</source>
        <translation>現在のものを Drive に保存</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>New Deck</source>
        <translation>新しいプレゼンテーション</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>PDF としてエクスポート…</translation>
    </message>
    <message>
        <source>Save every slide as a page of a PDF</source>
        <translation>各スライドを PDF の 1 ページとして保存</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Print the slides</source>
        <translation>スライドを印刷</translation>
    </message>
    <message>
        <source>Export slide as PNG…</source>
        <translation>スライドを PNG としてエクスポート…</translation>
    </message>
    <message>
        <source>Save the current slide as a picture</source>
        <translation>現在のスライドを画像として保存</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Quit Velmora Zarovu</source>
        <translation>Velmora Zarovu を終了</translation>
    </message>
    <message>
        <source>Open presentation…</source>
        <translation>プレゼンテーションを開く…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Delete presentation…</source>
        <translation>プレゼンテーションを削除…</translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation>新しいスライド</translation>
    </message>
    <message>
        <source>Add slide</source>
        <translation>スライドを追加</translation>
    </message>
    <message>
        <source>Duplicate slide</source>
        <translation>スライドを複製</translation>
    </message>
    <message>
        <source>Delete slide</source>
        <translation>スライドを削除</translation>
    </message>
    <message>
        <source>↑ Up</source>
        <translation>↑ 上へ</translation>
    </message>
    <message>
        <source>Move slide up</source>
        <translation>スライドを上へ移動</translation>
    </message>
    <message>
        <source>↓ Down</source>
        <translation>↓ 下へ</translation>
    </message>
    <message>
        <source>Move slide down</source>
        <translation>スライドを下へ移動</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Grow font</source>
        <translation>フォントを拡大</translation>
    </message>
    <message>
        <source>Shrink font</source>
        <translation>フォントを縮小</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Font/fill color</source>
        <translation>フォント/塗りつぶしの色</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>テキスト ボックス</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>テキストを挿入</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Insert rectangle</source>
        <translation>四角形を挿入</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Insert ellipse</source>
        <translation>楕円を挿入</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Insert line</source>
        <translation>線を挿入</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>%1 theme</source>
        <translation>%1 テーマ</translation>
    </message>
    <message>
        <source>From Start</source>
        <translation>最初から</translation>
    </message>
    <message>
        <source>Present from slide 1</source>
        <translation>スライド 1 から発表</translation>
    </message>
    <message>
        <source>From Current</source>
        <translation>現在のスライドから</translation>
    </message>
    <message>
        <source>Present from current slide</source>
        <translation>現在のスライドから発表</translation>
    </message>
    <message>
        <source>Presenter View</source>
        <translation>発表者ビュー</translation>
    </message>
    <message>
        <source>Present from current slide with the presenter view</source>
        <translation>発表者ビューで現在のスライドから発表</translation>
    </message>
    <message>
        <source>Use Second Screen</source>
        <translation>2 台目の画面を使用</translation>
    </message>
    <message>
        <source>With a second screen attached, show the slides there and the presenter view here</source>
        <translation>2 台目の画面が接続されている場合、そこにスライドを、こちらに発表者ビューを表示</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Apply theme colours to text</source>
        <translation>テーマの色をテキストに適用</translation>
    </message>
    <message>
        <source>Give text whose colour nobody chose the colour that reads on its slide</source>
        <translation>色が選ばれていないテキストに、スライド上で読みやすい色を付けます</translation>
    </message>
    <message>
        <source>New slide from the %1 layout</source>
        <translation>%1 レイアウトで新しいスライド</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>共有…</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>置換…</translation>
    </message>
    <message>
        <source>Export as PowerPoint (.pptx)…</source>
        <translation>PowerPoint としてエクスポート (.pptx)…</translation>
    </message>
    <message>
        <source>Save the presentation for other editors, as .pptx</source>
        <translation>ほかのエディター向けにプレゼンテーションを .pptx で保存</translation>
    </message>
    <message>
        <source>Export as OpenDocument (.odp)…</source>
        <translation>OpenDocument としてエクスポート (.odp)…</translation>
    </message>
    <message>
        <source>Save the presentation for other editors, as .odp</source>
        <translation>ほかのエディター向けにプレゼンテーションを .odp で保存</translation>
    </message>
    <message>
        <source>Import presentation…</source>
        <translation>プレゼンテーションをインポート…</translation>
    </message>
    <message>
        <source>Make a .pptx or .odp file a new presentation on the service</source>
        <translation>.pptx または .odp ファイルをサービス上の新しいプレゼンテーションにする</translation>
    </message>
    <message>
        <source>Export as PDF, print, save the slide as a picture, or export for other editors</source>
        <translation>PDF としてエクスポート、印刷、スライドを画像として保存、またはほかのエディター向けにエクスポート</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>置換後の文字列</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Previous match (Shift+Return)</source>
        <translation>前の一致 (Shift+Return)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next match (Return)</source>
        <translation>次の一致 (Return)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2 件</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 件</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 件</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 件を置換</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 件を置換</translation>
    </message>
</context>
<context>
    <name>FormatBar</name>
    <message>
        <source>Text formatting</source>
        <translation>テキストの書式</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行間</translation>
    </message>
    <message>
        <source>%1 is not installed on this computer: a similar font is shown</source>
        <translation>%1 はこのコンピューターにインストールされていません。似たフォントで表示します</translation>
    </message>
</context>
<context>
    <name>InsertCommands</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>新しいテキスト</translation>
    </message>
</context>
<context>
    <name>Interchange</name>
    <message>
        <source>The presentation could not be put together.</source>
        <translation>プレゼンテーションを組み立てられませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>ファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>The file is not a zip archive, or its directory is damaged.</source>
        <translation>ファイルが ZIP アーカイブではないか、そのディレクトリが壊れています。</translation>
    </message>
    <message>
        <source>The archive&apos;s directory is damaged.</source>
        <translation>アーカイブのディレクトリが壊れています。</translation>
    </message>
    <message>
        <source>The archive holds more than %1 members.</source>
        <translation>アーカイブに %1 個を超える項目があります。</translation>
    </message>
    <message>
        <source>The archive names a member outside itself: %1</source>
        <translation>アーカイブが自身の外にある項目を指しています: %1</translation>
    </message>
    <message>
        <source>The archive holds two members named %1.</source>
        <translation>アーカイブに %1 という名前の項目が 2 つあります。</translation>
    </message>
    <message>
        <source>The file lacks its part %1.</source>
        <translation>ファイルに %1 の部分がありません。</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 cannot be read.</source>
        <translation>アーカイブの項目 %1 を読み取れません。</translation>
    </message>
    <message>
        <source>The archive inflates beyond what a presentation holds.</source>
        <translation>アーカイブの展開サイズがプレゼンテーションとして想定される量を超えています。</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 cannot be found.</source>
        <translation>アーカイブの項目 %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 is damaged.</source>
        <translation>アーカイブの項目 %1 が壊れています。</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 inflates beyond what a presentation holds (a zip bomb?).</source>
        <translation>アーカイブの項目 %1 の展開サイズがプレゼンテーションとして想定される量を超えています (ZIP 爆弾?)。</translation>
    </message>
    <message>
        <source>The archive&apos;s member %1 is damaged (its checksum is wrong).</source>
        <translation>アーカイブの項目 %1 が壊れています (チェックサムが一致しません)。</translation>
    </message>
    <message>
        <source>The picture %1 is not the %2 picture its name says.</source>
        <translation>画像 %1 は名前が示す %2 画像ではありません。</translation>
    </message>
    <message>
        <source>The picture %1 says it is %2 × %3 pixels, more than a slide can show.</source>
        <translation>画像 %1 は %2 × %3 ピクセルとあり、スライドで表示できる大きさを超えています。</translation>
    </message>
    <message>
        <source>A picture is named outside the file: %1</source>
        <translation>画像がファイルの外を指しています: %1</translation>
    </message>
    <message>
        <source>A slide holds more than %1 shapes.</source>
        <translation>スライドに %1 個を超える図形があります。</translation>
    </message>
    <message>
        <source>A slide nests its groups too deeply.</source>
        <translation>スライドのグループの入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>The file is an OpenDocument file, but not a presentation.</source>
        <translation>ファイルは OpenDocument ファイルですが、プレゼンテーションではありません。</translation>
    </message>
    <message>
        <source>The part %1 refers outside the file: %2</source>
        <translation>部分 %1 がファイルの外を参照しています: %2</translation>
    </message>
    <message>
        <source>The slide %1 has no content.</source>
        <translation>スライド %1 に内容がありません。</translation>
    </message>
    <message>
        <source>The file is not a PowerPoint presentation (it may be another Office document).</source>
        <translation>ファイルは PowerPoint プレゼンテーションではありません (別の Office 文書かもしれません)。</translation>
    </message>
    <message>
        <source>The presentation lists a slide it does not hold.</source>
        <translation>プレゼンテーションに含まれていないスライドが一覧にあります。</translation>
    </message>
    <message>
        <source>This is a PDF document, not a presentation: it cannot be imported.</source>
        <translation>これは PDF 文書で、プレゼンテーションではありません。インポートできません。</translation>
    </message>
    <message>
        <source>This is neither a PowerPoint (.pptx) nor an OpenDocument (.odp) presentation.</source>
        <translation>これは PowerPoint (.pptx) でも OpenDocument (.odp) のプレゼンテーションでもありません。</translation>
    </message>
    <message>
        <source>The archive is neither a PowerPoint (.pptx) nor an OpenDocument (.odp) presentation.</source>
        <translation>このアーカイブは PowerPoint (.pptx) でも OpenDocument (.odp) のプレゼンテーションでもありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 を読み取れません。</translation>
    </message>
    <message>
        <source>1 chart</source>
        <translation>グラフ 1 個</translation>
    </message>
    <message>
        <source>%1 charts</source>
        <translation>グラフ %1 個</translation>
    </message>
    <message>
        <source>1 table</source>
        <translation>表 1 個</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <translation>表 %1 個</translation>
    </message>
    <message>
        <source>1 SmartArt diagram</source>
        <translation>SmartArt 図 1 個</translation>
    </message>
    <message>
        <source>%1 SmartArt diagrams</source>
        <translation>SmartArt 図 %1 個</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>動画 1 本</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>動画 %1 本</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>音声 1 個</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>音声 %1 個</translation>
    </message>
    <message>
        <source>1 animated slide</source>
        <translation>アニメーション付きスライド 1 枚</translation>
    </message>
    <message>
        <source>%1 animated slides</source>
        <translation>アニメーション付きスライド %1 枚</translation>
    </message>
    <message>
        <source>1 embedded object</source>
        <translation>埋め込みオブジェクト 1 個</translation>
    </message>
    <message>
        <source>%1 embedded objects</source>
        <translation>埋め込みオブジェクト %1 個</translation>
    </message>
    <message>
        <source>1 other shape</source>
        <translation>その他の図形 1 個</translation>
    </message>
    <message>
        <source>%1 other shapes</source>
        <translation>その他の図形 %1 個</translation>
    </message>
    <message>
        <source>1 picture in another format</source>
        <translation>他の形式の画像 1 枚</translation>
    </message>
    <message>
        <source>%1 pictures in other formats</source>
        <translation>他の形式の画像 %1 枚</translation>
    </message>
    <message>
        <source>1 other transition</source>
        <translation>その他の切り替え効果 1 個</translation>
    </message>
    <message>
        <source>%1 other transitions</source>
        <translation>その他の切り替え効果 %1 個</translation>
    </message>
    <message>
        <source>Imported 1 slide</source>
        <translation>スライド 1 枚をインポートしました</translation>
    </message>
    <message>
        <source>Imported %1 slides</source>
        <translation>スライド %1 枚をインポートしました</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1; left out: %2</source>
        <translation>%1。含まれなかったもの: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>The part %1 declares a document type, which a presentation never does: it is refused.</source>
        <translation>部分 %1 は文書型を宣言しています。プレゼンテーションには決してないことなので、拒否します。</translation>
    </message>
    <message>
        <source>The part %1 uses an undeclared entity.</source>
        <translation>部分 %1 が宣言されていない実体を使っています。</translation>
    </message>
    <message>
        <source>The part %1 holds too many elements.</source>
        <translation>部分 %1 の要素が多すぎます。</translation>
    </message>
    <message>
        <source>The part %1 nests its elements too deeply.</source>
        <translation>部分 %1 の要素の入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>The part %1 is not well-formed XML (line %2: %3).</source>
        <translation>部分 %1 は整形式の XML ではありません (%2 行目: %3)。</translation>
    </message>
    <message>
        <source>The part %1 is empty.</source>
        <translation>部分 %1 は空です。</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Desktop language</source>
        <translation>デスクトップの言語</translation>
    </message>
    <message>
        <source>No dictionaries installed</source>
        <translation>辞書がインストールされていません</translation>
    </message>
    <message>
        <source>The language the presentation is written in, for spelling</source>
        <translation>プレゼンテーションの言語 (スペルチェック用)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Can&apos;t reach the server. Check your connection.</source>
        <translation>サーバーに接続できません。接続を確認してください。</translation>
    </message>
    <message>
        <source>The server didn&apos;t answer in time. Try again.</source>
        <translation>サーバーが時間内に応答しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sign in - Velmora Zarovu</source>
        <translation>サインイン - Velmora Zarovu</translation>
    </message>
    <message>
        <source>Sign in with your Orvane organization account</source>
        <translation>Orvane の組織アカウントでサインイン</translation>
    </message>
    <message>
        <source>Work email</source>
        <translation>勤務先のメール アドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Enter your email and password.</source>
        <translation>メール アドレスとパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>サインインしています...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>  Color %1</source>
        <translation>  色 %1</translation>
    </message>
    <message>
        <source>More Colours</source>
        <translation>その他の色</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Theme colours</source>
        <translation>テーマの色</translation>
    </message>
    <message>
        <source>More colours…</source>
        <translation>その他の色…</translation>
    </message>
    <message>
        <source>  Select an element first</source>
        <translation>  先に要素を選択してください</translation>
    </message>
    <message>
        <source>  Theme applied to all slides</source>
        <translation>  テーマをすべてのスライドに適用しました</translation>
    </message>
    <message>
        <source>  Background set</source>
        <translation>  背景を設定しました</translation>
    </message>
    <message>
        <source>  Transition: %1</source>
        <translation>  切り替え効果: %1</translation>
    </message>
    <message>
        <source>PNG picture, 1920 × 1080 (*.png)</source>
        <translation>PNG 画像、1920 × 1080 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 3840 × 2160 (*.png)</source>
        <translation>PNG 画像、3840 × 2160 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 1280 × 720 (*.png)</source>
        <translation>PNG 画像、1280 × 720 (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, 960 × 540 (*.png)</source>
        <translation>PNG 画像、960 × 540 (*.png)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF としてエクスポート</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>%1 - slide %2</source>
        <translation>%1 - スライド %2</translation>
    </message>
    <message>
        <source>Export slide as PNG</source>
        <translation>スライドを PNG としてエクスポート</translation>
    </message>
    <message>
        <source>  Exported to %1</source>
        <translation>  %1 にエクスポートしました</translation>
    </message>
    <message>
        <source>  Printed</source>
        <translation>  印刷しました</translation>
    </message>
    <message>
        <source>  Slide saved as %1</source>
        <translation>  スライドを %1 として保存しました</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>エクスポート中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Exporting page %1 of %2…</source>
        <translation>%2 ページ中 %1 ページ目をエクスポート中…</translation>
    </message>
    <message>
        <source>  Export cancelled</source>
        <translation>  エクスポートをキャンセルしました</translation>
    </message>
    <message>
        <source>  Export failed: %1</source>
        <translation>  エクスポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>エクスポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>  Text added</source>
        <translation>  テキストを追加しました</translation>
    </message>
    <message>
        <source>  Rectangle added</source>
        <translation>  四角形を追加しました</translation>
    </message>
    <message>
        <source>  Ellipse added</source>
        <translation>  楕円を追加しました</translation>
    </message>
    <message>
        <source>  Line added</source>
        <translation>  線を追加しました</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>画像の挿入</translation>
    </message>
    <message>
        <source>  Picture added</source>
        <translation>  画像を追加しました</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>次のウィンドウ枠</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>前のウィンドウ枠</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Open from / save to your Stowra</source>
        <translation>Stowra から開く / Stowra に保存</translation>
    </message>
    <message>
        <source>Font (selected)</source>
        <translation>フォント (選択範囲)</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Themes (all slides)</source>
        <translation>テーマ (すべてのスライド)</translation>
    </message>
    <message>
        <source>Background (slide)</source>
        <translation>背景 (スライド)</translation>
    </message>
    <message>
        <source>Transitions</source>
        <translation>画面切り替え</translation>
    </message>
    <message>
        <source>Transition: %1</source>
        <translation>切り替え効果: %1</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>スライドショー</translation>
    </message>
    <message>
        <source>Start Slide Show</source>
        <translation>スライドショーの開始</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <translation>スライド %1</translation>
    </message>
    <message>
        <source>  Slide copied</source>
        <translation>  スライドをコピーしました</translation>
    </message>
    <message>
        <source>  Slide cut</source>
        <translation>  スライドを切り取りました</translation>
    </message>
    <message>
        <source>  No slides to paste</source>
        <translation>  貼り付けるスライドがありません</translation>
    </message>
    <message>
        <source>  The slides on the clipboard could not be read</source>
        <translation>  クリップボードのスライドを読み取れませんでした</translation>
    </message>
    <message>
        <source>  Text already has the theme colours</source>
        <translation>  テキストにはすでにテーマの色が付いています</translation>
    </message>
    <message>
        <source>  Theme colours applied to text</source>
        <translation>  テーマの色をテキストに適用しました</translation>
    </message>
    <message>
        <source>New Slide from Layout</source>
        <translation>レイアウトから新しいスライド</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Add a slide from a layout after the current one</source>
        <translation>現在のスライドの後にレイアウトからスライドを追加</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>  The presentation is still being created; share it in a moment</source>
        <translation>  プレゼンテーションはまだ作成中です。少し待ってから共有してください</translation>
    </message>
    <message>
        <source> — View only</source>
        <translation> — 閲覧のみ</translation>
    </message>
    <message>
        <source>“%1” was deleted elsewhere. Your edits are kept here.</source>
        <translation>「%1」は他の場所で削除されました。編集内容はここに残っています。</translation>
    </message>
    <message>
        <source>Save as new</source>
        <translation>新規として保存</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>誰か</translation>
    </message>
    <message>
        <source>%1 also changed 1 element you changed</source>
        <translation>%1 さんも、あなたが変更した要素を 1 個変更しました</translation>
    </message>
    <message>
        <source>%1 also changed %2 elements you changed</source>
        <translation>%1 さんも、あなたが変更した要素を %2 個変更しました</translation>
    </message>
    <message>
        <source>Show theirs</source>
        <translation>相手の版を表示</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>自分の版を保持</translation>
    </message>
    <message>
        <source>Export as PowerPoint</source>
        <translation>PowerPoint としてエクスポート</translation>
    </message>
    <message>
        <source>PowerPoint presentation (*.pptx)</source>
        <translation>PowerPoint プレゼンテーション (*.pptx)</translation>
    </message>
    <message>
        <source>Export as OpenDocument</source>
        <translation>OpenDocument としてエクスポート</translation>
    </message>
    <message>
        <source>OpenDocument presentation (*.odp)</source>
        <translation>OpenDocument プレゼンテーション (*.odp)</translation>
    </message>
    <message>
        <source>Import presentation</source>
        <translation>プレゼンテーションをインポート</translation>
    </message>
    <message>
        <source>Presentations (*.pptx *.odp)</source>
        <translation>プレゼンテーション (*.pptx *.odp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>  Couldn&apos;t import the presentation: %1</source>
        <translation>  プレゼンテーションをインポートできませんでした: %1</translation>
    </message>
    <message>
        <source>The presentation was not imported. %1</source>
        <translation>プレゼンテーションはインポートされませんでした。%1</translation>
    </message>
    <message>
        <source>  An import is under way</source>
        <translation>  インポートを実行中です</translation>
    </message>
    <message>
        <source>  Imported as “%1”; not opened, “%2” kept</source>
        <translation>  「%1」としてインポートしました。開かずに「%2」のままにしています</translation>
    </message>
    <message>
        <source>“%1” was deleted elsewhere.</source>
        <translation>「%1」は他の場所で削除されました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotesDock</name>
    <message>
        <source>Hide the speaker notes</source>
        <translation>発表者ノートを隠す</translation>
    </message>
    <message>
        <source>Speaker Notes</source>
        <translation>発表者ノート</translation>
    </message>
</context>
<context>
    <name>NotesPane</name>
    <message>
        <source>Click to add speaker notes</source>
        <translation>クリックして発表者ノートを追加</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Open presentation</source>
        <translation>プレゼンテーションを開く</translation>
    </message>
    <message>
        <source>Type to filter by title</source>
        <translation>入力してタイトルで絞り込む</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Last saved</source>
        <translation>最終保存</translation>
    </message>
    <message>
        <source>Shared with me</source>
        <translation>共有アイテム</translation>
    </message>
</context>
<context>
    <name>PastedPictures</name>
    <message>
        <source>The picture is too large to paste</source>
        <translation>画像が大きすぎて貼り付けられません</translation>
    </message>
    <message>
        <source>The clipboard&apos;s picture cannot be read</source>
        <translation>クリップボードの画像を読み取れません</translation>
    </message>
    <message>
        <source>The picture could not be kept in %1: %2</source>
        <translation>画像を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is not a picture</source>
        <translation>%1 は画像ではありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
</context>
<context>
    <name>PicturePlaceholder</name>
    <message>
        <source>Picture not shown: %1 is not on this computer, and its copy on the service cannot be had: %2</source>
        <translation>画像は表示されていません: %1 はこのコンピューターになく、サービス上のコピーも取得できません: %2</translation>
    </message>
    <message>
        <source>Picture not shown: “%1” is not a file on this computer</source>
        <translation>画像は表示されていません:「%1」はこのコンピューター上のファイルではありません</translation>
    </message>
    <message>
        <source>Picture file missing: %1</source>
        <translation>画像ファイルがありません: %1</translation>
    </message>
    <message>
        <source>Picture not shown: %1 is not a picture that can be shown</source>
        <translation>画像は表示されていません: %1 は表示できる画像ではありません</translation>
    </message>
    <message>
        <source>Picture not shown yet: %1 is not on this computer, and its copy is being fetched from the service</source>
        <translation>画像はまだ表示されていません: %1 はこのコンピューターになく、サービスからコピーを取得しています</translation>
    </message>
    <message>
        <source>Not on the service, so other computers cannot show it: </source>
        <translation>サービス上にないため、他のコンピューターでは表示できません: </translation>
    </message>
</context>
<context>
    <name>PictureUploads</name>
    <message>
        <source>%1 is too large for the service: %2</source>
        <translation>%1 はサービスには大きすぎます: %2</translation>
    </message>
    <message>
        <source>, at most </source>
        <translation>、上限 </translation>
    </message>
    <message>
        <source>%1 is not a picture the service keeps (PNG, JPEG, GIF, BMP or WebP)</source>
        <translation>%1 はサービスが保存できる画像 (PNG、JPEG、GIF、BMP、WebP) ではありません</translation>
    </message>
    <message>
        <source>%1 does not fit in the account on the service%2</source>
        <translation>%1 はサービス上のアカウントに収まりません%2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 を読み取れませんでした</translation>
    </message>
    <message>
        <source>%1 is too large to upload: %2, at most %3</source>
        <translation>%1 は大きすぎてアップロードできません: %2 (上限 %3)</translation>
    </message>
    <message>
        <source>the service could not be asked for %1</source>
        <translation>%1 についてサービスに問い合わせできませんでした</translation>
    </message>
    <message>
        <source>%1 changed or could not be read while it was saved</source>
        <translation>%1 は保存中に変更されたか、読み取れませんでした</translation>
    </message>
    <message>
        <source>%1 was not uploaded%2</source>
        <translation>%1 はアップロードされませんでした%2</translation>
    </message>
    <message>
        <source>, but %1 not uploaded (%2)</source>
        <translation>。ただし %1 はアップロードされていません (%2)</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>画像 1 枚</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>画像 %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>; it goes up with the next save</source>
        <translation>。次回の保存時にアップロードされます</translation>
    </message>
    <message>
        <source>; they go up with the next save</source>
        <translation>。次回の保存時にアップロードされます</translation>
    </message>
    <message>
        <source>; 1 of them goes up with the next save</source>
        <translation>。そのうち 1 枚は次回の保存時にアップロードされます</translation>
    </message>
    <message numerus="yes">
        <source>; %n of them go up with the next save</source>
        <translation>
            <numerusform>。そのうち %n 枚は次回の保存時にアップロードされます</numerusform>
        </translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1 is not on this computer</source>
        <translation>%1 はこのコンピューターにありません</translation>
    </message>
</context>
<context>
    <name>PresenceBadge</name>
    <message>
        <source>Also editing</source>
        <translation>ほかに編集中</translation>
    </message>
</context>
<context>
    <name>PresenterView</name>
    <message>
        <source>Presenter View</source>
        <translation>発表者ビュー</translation>
    </message>
    <message>
        <source>End of show</source>
        <translation>スライドショーの終わり</translation>
    </message>
    <message>
        <source>No notes for this slide</source>
        <translation>このスライドにはノートがありません</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Swap Screens</source>
        <translation>画面の入れ替え</translation>
    </message>
    <message>
        <source>End Show</source>
        <translation>スライドショーの終了</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Slide %1 of %2</source>
        <translation>スライド %1 / %2</translation>
    </message>
    <message>
        <source>The audience sees a black screen</source>
        <translation>聴衆には黒い画面が表示されています</translation>
    </message>
    <message>
        <source>The audience sees a white screen</source>
        <translation>聴衆には白い画面が表示されています</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>&lt;b&gt;User&lt;/b&gt;</source>
        <translation>&lt;b&gt;ユーザー&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>プロフィール設定</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
</context>
<context>
    <name>ServiceImport</name>
    <message>
        <source>the service refused the sign-in; sign in again</source>
        <translation>サービスがサインインを拒否しました。もう一度サインインしてください</translation>
    </message>
    <message>
        <source>the service answered with status %1</source>
        <translation>サービスがステータス %1 で応答しました</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>サービスが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>サービスに接続できませんでした</translation>
    </message>
    <message>
        <source>  Importing… (pictures %1 of %2)</source>
        <translation>  インポート中… (画像 %1 / %2)</translation>
    </message>
    <message>
        <source>Another import is under way.</source>
        <translation>別のインポートを実行中です。</translation>
    </message>
    <message>
        <source>  Importing %1…</source>
        <translation>  %1 をインポート中…</translation>
    </message>
    <message>
        <source>A picture could not be put on the service: %1.</source>
        <translation>画像をサービスに保存できませんでした: %1。</translation>
    </message>
    <message>
        <source>%1 pictures could not be put on the service: %2.</source>
        <translation>%1 枚の画像をサービスに保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>1 picture not kept by the service: %1</source>
        <translation>サービスが保存しない画像 1 枚: %1</translation>
    </message>
    <message>
        <source>%1 pictures not kept by the service: %2</source>
        <translation>サービスが保存しない画像 %1 枚: %2</translation>
    </message>
    <message>
        <source>  Importing… (creating the presentation)</source>
        <translation>  インポート中… (プレゼンテーションを作成しています)</translation>
    </message>
    <message>
        <source>The presentation could not be created: %1.</source>
        <translation>プレゼンテーションを作成できませんでした: %1。</translation>
    </message>
    <message>
        <source>the service gave it no id</source>
        <translation>サービスが ID を返しませんでした</translation>
    </message>
</context>
<context>
    <name>ShareClient</name>
    <message>
        <source>The service could not be reached.</source>
        <translation>サービスに接続できませんでした。</translation>
    </message>
    <message>
        <source>The service refused the change (status %1).</source>
        <translation>サービスが変更を拒否しました (ステータス %1)。</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Can edit</source>
        <translation>編集可</translation>
    </message>
    <message>
        <source>Can view</source>
        <translation>閲覧可</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Share “%1”</source>
        <translation>「%1」を共有</translation>
    </message>
    <message>
        <source>People</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>閲覧</translation>
    </message>
    <message>
        <source>Only the owner can change who this presentation is shared with.</source>
        <translation>共有相手を変更できるのは所有者だけです。</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Type the e-mail address of the person to share with.</source>
        <translation>共有する相手のメールアドレスを入力してください。</translation>
    </message>
</context>
<context>
    <name>SlideCommands</name>
    <message>
        <source>  Slide added</source>
        <translation>  スライドを追加しました</translation>
    </message>
    <message>
        <source>  Duplicated</source>
        <translation>  複製しました</translation>
    </message>
    <message>
        <source>  Can&apos;t delete last slide</source>
        <translation>  最後のスライドは削除できません</translation>
    </message>
    <message>
        <source>  Deleted</source>
        <translation>  削除しました</translation>
    </message>
    <message>
        <source>  Already first</source>
        <translation>  すでに先頭です</translation>
    </message>
    <message>
        <source>  Moved up</source>
        <translation>  上へ移動しました</translation>
    </message>
    <message>
        <source>  Already last</source>
        <translation>  すでに末尾です</translation>
    </message>
    <message>
        <source>  Moved down</source>
        <translation>  下へ移動しました</translation>
    </message>
    <message>
        <source>  No slides to paste</source>
        <translation>  貼り付けるスライドがありません</translation>
    </message>
    <message>
        <source>  Slide pasted</source>
        <translation>  スライドを貼り付けました</translation>
    </message>
    <message numerus="yes">
        <source>  %n slides pasted</source>
        <translation>
            <numerusform>  %n 枚のスライドを貼り付けました</numerusform>
        </translation>
    </message>
    <message>
        <source>  Slide moved</source>
        <translation>  スライドを移動しました</translation>
    </message>
</context>
<context>
    <name>SlideLayouts</name>
    <message>
        <source>Click to add title</source>
        <translation>クリックしてタイトルを入力</translation>
    </message>
    <message>
        <source>Click to add subtitle</source>
        <translation>クリックしてサブタイトルを入力</translation>
    </message>
    <message>
        <source>Click to add text</source>
        <translation>クリックしてテキストを入力</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル スライド</translation>
    </message>
    <message>
        <source>Title and Content</source>
        <translation>タイトルとコンテンツ</translation>
    </message>
    <message>
        <source>Two Content</source>
        <translation>2 つのコンテンツ</translation>
    </message>
    <message>
        <source>Section Header</source>
        <translation>セクション見出し</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>白紙</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>Ignore All</source>
        <translation>すべて無視</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>辞書に追加</translation>
    </message>
</context>
<context>
    <name>StoredPictures</name>
    <message>
        <source>the service does not have it</source>
        <translation>サービスにありません</translation>
    </message>
    <message>
        <source>the service did not answer in time</source>
        <translation>サービスが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>the service could not be reached</source>
        <translation>サービスに接続できませんでした</translation>
    </message>
    <message>
        <source>the service could not send it (status %1)</source>
        <translation>サービスが送信できませんでした (ステータス %1)</translation>
    </message>
    <message>
        <source>what the service sent is not the picture</source>
        <translation>サービスから送られたものはその画像ではありません</translation>
    </message>
</context>
<context>
    <name>TextActions</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>太字 (Ctrl+B)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>斜体 (Ctrl+I)</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline (Ctrl+U)</source>
        <translation>下線 (Ctrl+U)</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>箇条書き</translation>
    </message>
    <message>
        <source>Bullets (Ctrl+Shift+8)</source>
        <translation>箇条書き (Ctrl+Shift+8)</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>段落番号</translation>
    </message>
    <message>
        <source>Numbering (Ctrl+Shift+7)</source>
        <translation>段落番号 (Ctrl+Shift+7)</translation>
    </message>
    <message>
        <source>Decrease indent</source>
        <translation>インデントを減らす</translation>
    </message>
    <message>
        <source>Decrease indent (Shift+Tab)</source>
        <translation>インデントを減らす (Shift+Tab)</translation>
    </message>
    <message>
        <source>Increase indent</source>
        <translation>インデントを増やす</translation>
    </message>
    <message>
        <source>Increase indent (Tab)</source>
        <translation>インデントを増やす (Tab)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align left (Ctrl+L)</source>
        <translation>左揃え (Ctrl+L)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Center (Ctrl+E)</source>
        <translation>中央揃え (Ctrl+E)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align right (Ctrl+R)</source>
        <translation>右揃え (Ctrl+R)</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>両端揃え</translation>
    </message>
    <message>
        <source>Justify (Ctrl+J)</source>
        <translation>両端揃え (Ctrl+J)</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行間</translation>
    </message>
    <message>
        <source>Shrink text on overflow</source>
        <translation>はみ出すときは文字を縮小</translation>
    </message>
</context>
<context>
    <name>TitleEditor</name>
    <message>
        <source>Presentation title</source>
        <translation>プレゼンテーションのタイトル</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>No transition</source>
        <translation>切り替え効果なし</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>プッシュ</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>ワイプ</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Couldn&apos;t check for updates right now.</source>
        <translation>現在、更新を確認できません。</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version (v%1).</source>
        <translation>最新バージョン (v%1) を使用しています。</translation>
    </message>
    <message>
        <source>Update available: v%1 (you have v%2).

Download now?</source>
        <translation>更新があります: v%1 (現在は v%2)。

今すぐダウンロードしますか?</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the download right now.</source>
        <translation>現在、ダウンロードを開始できません。</translation>
    </message>
</context>
</TS>
