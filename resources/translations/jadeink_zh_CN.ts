<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AudioLogFilter</name>
    <message>
        <source>no audio device; sound and music stay silent until one appears</source>
        <translation>没有音频设备；有设备之前，音效和音乐都不会出声</translation>
    </message>
</context>
<context>
    <name>ChainCommand</name>
    <message>
        <source>needs one Chinese character, not &apos;%1&apos;</source>
        <translation>需要一个汉字，而不是“%1”</translation>
    </message>
    <message>
        <source>one Chinese character</source>
        <translation>一个汉字</translation>
    </message>
    <message>
        <source>the character the chain starts with</source>
        <translation>接龙龙头的字</translation>
    </message>
    <message>
        <source>how long the search may run</source>
        <translation>计算时间（秒）</translation>
    </message>
    <message>
        <source>the most idioms the chain may hold</source>
        <translation>接龙最多的成语个数</translation>
    </message>
    <message>
        <source>the longest chain there is, and whether it is proven</source>
        <translation>最长的接龙，以及它是否已证明最长</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage</source>
        <translation>用法</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>不可同用</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>print this usage and exit</source>
        <translation>显示本用法后退出</translation>
    </message>
    <message>
        <source>翰墨方阵 (Jade Ink Board), a puzzle of Chinese idioms. Without a command it starts the game.</source>
        <translation>翰墨方阵：成语益智游戏。不带命令时开始游戏。</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version and exit</source>
        <translation>显示程序名和版本后退出</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>every idiom of the built-in table, one per line</source>
        <translation>列出内置成语表的全部成语，每行一个</translation>
    </message>
    <message>
        <source>the idiom the game finds for these four characters, with its explanation</source>
        <translation>游戏由这四个字找到的成语及其注解</translation>
    </message>
    <message>
        <source>plays N games with a simple player and prints their totals</source>
        <translation>由简单的玩家自动玩 N 局，并显示总计</translation>
    </message>
    <message>
        <source>a long idiom chain from a start character, or the longest one</source>
        <translation>从龙头字起的一条长成语接龙，或最长的一条</translation>
    </message>
    <message>
        <source>the longest chain from every start: share proven, times</source>
        <translation>从每个龙头字起的最长接龙：已证明的比例和用时</translation>
    </message>
    <message>
        <source>this build has no window; name a command</source>
        <translation>这个版本没有窗口，请指定一个命令</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>多余的参数：%1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>多余的参数：%1</translation>
    </message>
    <message>
        <source>%1 excludes %2</source>
        <translation>%1 不能与 %2 同用</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1：缺少 %2 个 %3</translation>
    </message>
    <message>
        <source>%1: At Most %2 required but received %3</source>
        <translation>%1：最多 %2 个，却给了 %3 个</translation>
    </message>
    <message>
        <source>replays a review log through the review scheduler: due, stability, difficulty</source>
        <translation>用复习排程重放一份复习记录：到期时间、稳定性、难度</translation>
    </message>
    <message>
        <source>Exit status: 0 when the command did its work, 1 when it failed (no such idiom, no voice, a file
that cannot be read or written), 2 for wrong arguments, 3 when --selfplay finds a broken game state.</source>
        <translation>退出状态：0 表示命令已完成；1 表示失败（没有这个成语，没有语音，文件无法读取或写入）；
2 表示参数有误；3 表示 --selfplay 发现游戏状态出错。</translation>
    </message>
    <message>
        <source>speaks the idiom&apos;s pinyin with the voice of espeak-ng, or writes it as WAV</source>
        <translation>用 espeak-ng 的语音朗读成语的拼音，或把朗读写成 WAV 文件</translation>
    </message>
</context>
<context>
    <name>DictionaryCommands</name>
    <message>
        <source>&quot;%1&quot; is not four Chinese characters that GBK can encode</source>
        <translation>“%1”不是四个能用 GBK 编码的汉字</translation>
    </message>
    <message>
        <source>no idiom consists of the characters of &quot;%1&quot;</source>
        <translation>没有由“%1”这几个字组成的成语</translation>
    </message>
    <message>
        <source>four Chinese characters, in any order</source>
        <translation>四个汉字，顺序不限</translation>
    </message>
</context>
<context>
    <name>FsrsReplayCommand</name>
    <message>
        <source>the line is not UTF-8</source>
        <translation>这一行不是 UTF-8</translation>
    </message>
    <message>
        <source>needs three fields separated by tabs: card, time, grade</source>
        <translation>需要以制表符分隔的三栏：卡片、时间、评分</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO-8601 time with its zone, such as 2026-03-01T08:00:00Z</source>
        <translation>“%1”不是带时区的 ISO-8601 时间，例如 2026-03-01T08:00:00Z</translation>
    </message>
    <message>
        <source>the grade &quot;%1&quot; is not 1 (again), 2 (hard), 3 (good) or 4 (easy)</source>
        <translation>评分“%1”不是 1（重来）、2（困难）、3（良好）或 4（容易）</translation>
    </message>
    <message>
        <source>the time is before the card&apos;s previous review</source>
        <translation>时间早于这张卡片的上一次复习</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>a review log: card, ISO-8601 time and grade 1-4 per line</source>
        <translation>一份复习记录：每行为卡片、ISO-8601 时间和评分 1-4</translation>
    </message>
</context>
<context>
    <name>HighScoreFile</name>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>cannot read the high scores in %1 (%2); the file is left as it is, and the high scores are kept in %3 instead</source>
        <translation>无法读取 %1 中的英雄榜（%2）；该文件保持原样，英雄榜改存在 %3</translation>
    </message>
    <message>
        <source>cannot read the high scores in %1 (%2); the file is left as it is, and this game&apos;s scores will not be saved</source>
        <translation>无法读取 %1 中的英雄榜（%2）；该文件保持原样，本次游戏的得分不会保存</translation>
    </message>
    <message>
        <source>could not save the high scores to %1: the file there cannot be read (%2), so it is left as it is</source>
        <translation>英雄榜未能保存到 %1：那里的文件无法读取（%2），因此保持原样</translation>
    </message>
    <message>
        <source>could not save the high scores to %1: %2; the file there is left as it was</source>
        <translation>英雄榜未能保存到 %1：%2；那里的文件保持原样</translation>
    </message>
    <message>
        <source>its length is not a whole number of 92-byte rows, at most ten</source>
        <translation>其长度不是整数个 92 字节的行，或超过十行</translation>
    </message>
    <message>
        <source>row %1 has a level outside 0 to 3</source>
        <translation>第 %1 行的难度不在 0 到 3 之间</translation>
    </message>
    <message>
        <source>the name in row %1 is not GBK text</source>
        <translation>第 %1 行的名字不是 GBK 文本</translation>
    </message>
    <message>
        <source>the high scores in %1 are damaged (%2); the file was moved to %3, and the built-in table is used</source>
        <translation>%1 中的英雄榜已损坏（%2）；该文件已移到 %3，改用内置的英雄榜</translation>
    </message>
    <message>
        <source>%1, and it could not be moved aside</source>
        <translation>%1，且无法移开</translation>
    </message>
    <message>
        <source>the high scores in %1 are damaged (%2); the file is left as it is, and the built-in table is used</source>
        <translation>%1 中的英雄榜已损坏（%2）；该文件保持原样，改用内置的英雄榜</translation>
    </message>
    <message>
        <source>could not save the high scores to %1: the file there is damaged (%2) and could not be moved aside, so it is left as it is</source>
        <translation>英雄榜未能保存到 %1：那里的文件已损坏（%2）且无法移开，因此保持原样</translation>
    </message>
    <message>
        <source>the high scores in %1 were damaged (%2); the file was moved to %3, and this game&apos;s table is saved in its place</source>
        <translation>%1 中的英雄榜已损坏（%2）；该文件已移到 %3，本次游戏的英雄榜存在原处</translation>
    </message>
</context>
<context>
    <name>IdiomTable</name>
    <message>
        <source>the idiom table cy_tab is missing from the program</source>
        <translation>程序中缺少成语表 cy_tab</translation>
    </message>
    <message>
        <source>the idiom table cy_tab is shorter than one record</source>
        <translation>成语表 cy_tab 不足一条记录</translation>
    </message>
    <message>
        <source>the idiom table cy_tab holds more than 13000 records</source>
        <translation>成语表 cy_tab 超过 13000 条记录</translation>
    </message>
    <message>
        <source>the idiom table cy_tab cannot be loaded</source>
        <translation>无法载入成语表 cy_tab</translation>
    </message>
    <message>
        <source>the keys built into the program for the idiom table cy_tab are not one per record</source>
        <translation>程序内置的成语表 cy_tab 的键数与记录数不符</translation>
    </message>
    <message>
        <source>the index built into the program for the idiom table cy_tab has the wrong number of slots</source>
        <translation>程序内置的成语表 cy_tab 的索引槽数不对</translation>
    </message>
    <message>
        <source>the keys or the index built into the program for the idiom table cy_tab are not aligned in memory</source>
        <translation>程序内置的成语表 cy_tab 的键或索引在内存中没有对齐</translation>
    </message>
</context>
<context>
    <name>MidiFileCheck</name>
    <message>
        <source>is not a MIDI file</source>
        <translation>不是 MIDI 文件</translation>
    </message>
    <message>
        <source>is cut short: its MIDI header is incomplete</source>
        <translation>不完整：MIDI 文件头残缺</translation>
    </message>
    <message>
        <source>is cut short: its last chunk has no whole header</source>
        <translation>不完整：最后一块没有完整的块头</translation>
    </message>
    <message>
        <source>is cut short: a chunk ends before its stated length</source>
        <translation>不完整：有一块短于它标明的长度</translation>
    </message>
    <message>
        <source>holds no track, so there is no music to play</source>
        <translation>没有音轨，无乐可放</translation>
    </message>
    <message>
        <source>is a folder, not a MIDI file</source>
        <translation>是文件夹，不是 MIDI 文件</translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>无法读取：</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>is damaged: its MIDI header is longer than six bytes</source>
        <translation>已损坏：其 MIDI 文件头长于六个字节</translation>
    </message>
    <message>
        <source>is of a MIDI format other than 0, 1 and 2</source>
        <translation>的 MIDI 格式不是 0、1 或 2</translation>
    </message>
    <message>
        <source>keeps time in SMPTE frames or without ticks, which the player cannot follow</source>
        <translation>以 SMPTE 帧计时或没有节拍刻度，播放器无法按其计时</translation>
    </message>
    <message>
        <source>is damaged: a chunk where the player reads a track is not one</source>
        <translation>已损坏：播放器读取音轨之处的数据块不是音轨</translation>
    </message>
    <message>
        <source>is damaged: a track cannot be read to its end</source>
        <translation>已损坏：有一条音轨无法读到结尾</translation>
    </message>
</context>
<context>
    <name>NotebookCommands</name>
    <message>
        <source>cannot read the notebook %1: %2</source>
        <translation>无法读取成语本 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the notebook&apos;s listing</source>
        <translation>无法输出成语本的列表</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>needs the name of the file to write</source>
        <translation>需要要写入的文件名</translation>
    </message>
    <message>
        <source>the flash-card file to write (UTF-8 TSV)</source>
        <translation>要写入的学习卡片文件（UTF-8 TSV）</translation>
    </message>
    <message>
        <source>cannot write the statistics</source>
        <translation>无法输出学习统计</translation>
    </message>
    <message>
        <source>Jade Ink Board</source>
        <translation>翰墨方阵</translation>
    </message>
</context>
<context>
    <name>OptionChecks</name>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 到 %2 的整数</translation>
    </message>
    <message>
        <source>needs %1, not &apos;%2&apos;</source>
        <translation>需要%1，而不是“%2”</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>could not write the output</source>
        <translation>无法写出输出</translation>
    </message>
</context>
<context>
    <name>PlayMusicCommand</name>
    <message>
        <source>is not a MIDI file</source>
        <translation>不是 MIDI 文件</translation>
    </message>
    <message>
        <source>cannot be played: the sound font cannot be loaded</source>
        <translation>无法播放：无法载入音色库</translation>
    </message>
    <message>
        <source>cannot be played: no audio output is available</source>
        <translation>无法播放：没有可用的音频输出</translation>
    </message>
    <message>
        <source>the MIDI file to play</source>
        <translation>要播放的 MIDI 文件</translation>
    </message>
    <message>
        <source>needs a file</source>
        <translation>需要一个文件</translation>
    </message>
    <message>
        <source>how long to play; to the end of the piece by default</source>
        <translation>播放多少秒；默认播放到曲终</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>已损坏</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>could not save the options to %1: %2</source>
        <translation>选项未能保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>RegionalTexts</name>
    <message>
        <source>the traditional texts built into the program are not one per idiom of the table</source>
        <translation>程序内置的繁体文本与成语表不是一一对应</translation>
    </message>
    <message>
        <source>the traditional texts built into the program are damaged</source>
        <translation>程序内置的繁体文本已损坏</translation>
    </message>
    <message>
        <source>the traditional texts built into the program cannot be loaded</source>
        <translation>程序内置的繁体文本无法载入</translation>
    </message>
</context>
<context>
    <name>ReplaceFile</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>%2 字节中只写入了 %1 字节</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>%1 is missing or does not hold what a game holds</source>
        <translation>%1 缺失或不是棋局应有的内容</translation>
    </message>
    <message>
        <source>%1 holds a character that is not in the idiom table</source>
        <translation>%1 含有成语表中没有的字</translation>
    </message>
    <message>
        <source>TargetList holds an idiom that is not in the idiom table</source>
        <translation>TargetList 含有成语表中没有的成语</translation>
    </message>
    <message>
        <source>it is of format %1, which this version of the game cannot read</source>
        <translation>文件格式为 %1，本版游戏无法读取</translation>
    </message>
    <message>
        <source>the game it holds cannot happen (%1)</source>
        <translation>其中的棋局不可能出现（%1）</translation>
    </message>
    <message>
        <source>it is not JSON: it may be empty or cut short</source>
        <translation>不是 JSON，可能是空文件或不完整</translation>
    </message>
    <message>
        <source>it is far too large for a game</source>
        <translation>文件过大，不可能是棋局</translation>
    </message>
</context>
<context>
    <name>ScreenshotCommand</name>
    <message>
        <source>cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>needs the name of the PNG file to write</source>
        <translation>需要要写入的 PNG 文件名</translation>
    </message>
    <message>
        <source>the PNG file to write</source>
        <translation>要写入的 PNG 文件</translation>
    </message>
    <message>
        <source>the seed of the dealt game</source>
        <translation>所发一局的种子</translation>
    </message>
    <message>
        <source>device pixels per pixel of the layout</source>
        <translation>布局中每个像素对应的设备像素数</translation>
    </message>
</context>
<context>
    <name>SelfplayCommand</name>
    <message>
        <source>cannot write the trace file %1</source>
        <translation>无法写入跟踪文件 %1</translation>
    </message>
    <message>
        <source>writing the trace file %1 failed</source>
        <translation>写入跟踪文件 %1 失败</translation>
    </message>
    <message>
        <source>how many games to play</source>
        <translation>要玩的局数</translation>
    </message>
    <message>
        <source>the run&apos;s seed; the clock&apos;s by default</source>
        <translation>本次运行的种子；默认取自时钟</translation>
    </message>
    <message>
        <source>the level of every game</source>
        <translation>每局的难度</translation>
    </message>
    <message>
        <source>writes every step as a JSON line to FILE</source>
        <translation>把每一步作为一行 JSON 写入 FILE</translation>
    </message>
    <message>
        <source>the game state broke the invariant %4 after step %1 of game %2 (run seed %3)</source>
        <translation>第 %2 局第 %1 步之后游戏状态违反了不变式 %4（运行种子 %3）</translation>
    </message>
</context>
<context>
    <name>SpeakCommand</name>
    <message>
        <source>the voice cannot be started; install the package %1</source>
        <translation>无法启动语音；请安装软件包 %1</translation>
    </message>
    <message>
        <source>the voice (%1) gave no speech; is its Mandarin voice installed?</source>
        <translation>语音（%1）没有给出朗读；是否装有它的普通话语音？</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>the table&apos;s pinyin of &quot;%1&quot; cannot be spoken</source>
        <translation>成语表中“%1”的拼音无法朗读</translation>
    </message>
    <message>
        <source>four Chinese characters, in any script and order</source>
        <translation>四个汉字，简繁皆可，顺序不限</translation>
    </message>
    <message>
        <source>writes the speech to FILE as WAV instead</source>
        <translation>不播放，把朗读写入 WAV 文件 FILE</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>文件名为空</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>the game is already running; its window is brought to the front</source>
        <translation>游戏已在运行，已把它的窗口调到前面</translation>
    </message>
    <message>
        <source>the game is already running but does not answer; end it, then start the game again</source>
        <translation>游戏已在运行，但没有回应；请结束它，再重新启动游戏</translation>
    </message>
</context>
<context>
    <name>WindowCommands</name>
    <message>
        <source>saves the window, with a first game dealt from seed S, as a PNG at N (1 to 4) times its size, without showing it</source>
        <translation>不显示窗口，以种子 S 发第一局，把窗口按 N 倍（1 到 4）大小存为 PNG</translation>
    </message>
    <message>
        <source>plays a MIDI file through the game&apos;s music device for N seconds or to its end</source>
        <translation>用游戏的音乐设备播放一个 MIDI 文件 N 秒或到曲终</translation>
    </message>
    <message>
        <source>writes the notebook as flash cards that Anki imports as they are (UTF-8 TSV: the idiom; its pinyin and explanation; tags)</source>
        <translation>把成语本写成 Anki 可直接导入的学习卡片（UTF-8 TSV：成语；拼音和注解；标签）</translation>
    </message>
    <message>
        <source>the idioms of the notebook, most recent first, as TSV: idiom, pinyin, times, first, last, explanation, due, stability, difficulty, reps, lapses</source>
        <translation>以 TSV 列出成语本中的成语，最近的在前：成语、拼音、次数、首次、最近、注解、到期、稳定性、难度、复习次数、遗忘次数</translation>
    </message>
    <message>
        <source>the notebook&apos;s statistics as JSON: idioms met, reviewed and held, the streak, reviews per day, the due forecast and the true retention</source>
        <translation>以 JSON 输出成语本的学习统计：见过、复习过和长期记住的成语数，连续天数，每日复习，到期预测和真实记忆保持率</translation>
    </message>
</context>
</TS>
