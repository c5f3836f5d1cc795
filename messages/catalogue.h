// Every message karvelo-calc gives its user, each once, in English and in
// Chinese: its name, the number of values it takes ({1}, {2}, … in both
// texts) and the two texts. Where the window says the same thing, the Chinese
// is the window's wording, and the window takes it from here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// X(name, values, English, Chinese)
#define KARVELO_MESSAGES(X)                                                                                          \
    /* Running ---------------------------------------------------------------------------------------------- */   \
    X(Line, 2, "line {1}: {2}", "第 {1} 行：{2}")                                                                  \
    X(UsageHint, 0, "(karvelo-calc --help tells how to use it)", "（karvelo-calc --help 说明用法）")                \
    X(NothingRun, 1, "{1}; nothing is run", "{1}；不做任何计算")                                                     \
    X(ReadingTerminal, 1, "reading {1} from the terminal; end with Ctrl-D (--help tells more)",                      \
      "从终端读取 {1}；以 Ctrl-D 结束（--help 有详细说明）")                                                          \
    X(OutOfMemory, 0, "out of memory", "内存不足")                                                                   \
    X(NoQt, 0, "this build cannot render the calculation book (--book, --figures): it was built without Qt",        \
      "此版本不能生成计算书（--book、--figures）：它构建时没有 Qt")                                                   \
    X(NoCalculation, 0, "no calculation in the input; nothing is written", "输入中没有可计算的梁；什么也没有写")      \
    X(BookSummary, 2, "{1}: {2}", "{1}：{2}")                                                                        \
    X(OneCalculation, 0, "1 calculation", "1 个计算")                                                                \
    X(Calculations, 1, "{1} calculations", "{1} 个计算")                                                             \
    X(BookOn, 1, "book on {1}", "计算书写到{1}")                                                                     \
    X(StandardInput, 0, "standard input", "标准输入")                                                                \
    X(StandardOutput, 0, "standard output", "标准输出")                                                              \
    X(FileSays, 2, "{1}: {2}", "{1}：{2}")                                                                           \
    /* The command line ------------------------------------------------------------------------------------- */   \
    X(MoreThanOneInput, 0, "more than one input file", "输入文件多于一个")                                           \
    X(UnknownOption, 1, "unknown option {1}", "未知的选项 {1}")                                                      \
    X(OptionTwice, 1, "{1} is given twice", "{1} 给出了两次")                                                        \
    X(OptionNeeds, 2, "{1} needs {2}", "{1} 需要{2}")                                                                \
    X(ADirectory, 0, "a directory", "一个文件夹")                                                                    \
    X(AFileName, 0, "a file name", "一个文件名")                                                                     \
    X(AFolderName, 0, "a folder name", "一个文件夹名")                                                               \
    X(OptionTakesNoValue, 1, "{1} takes no value", "{1} 不带值")                                                     \
    X(JsonAndCsv, 0, "--json and --csv cannot be combined", "--json 与 --csv 不能同时使用")                          \
    X(WriteReportJsonOnly, 0, "--write-report goes with --json only; --report-dir DIR writes a report per beam",     \
      "--write-report 只能与 --json 同用；--report-dir DIR 为每根梁写一份报告")                                       \
    X(WriteReportAndReportDir, 0, "--write-report and --report-dir cannot be combined",                              \
      "--write-report 与 --report-dir 不能同时使用")                                                                 \
    X(BookTakesNo, 0, "--book and --figures take no --json, --write-report or --report-dir",                         \
      "--book 和 --figures 不能与 --json、--write-report 或 --report-dir 同用")                                       \
    X(BookInfoNeedsBook, 0, "--book-info needs --book", "--book-info 需要 --book")                                   \
    X(PngNeedsFigures, 0, "--png needs --figures", "--png 需要 --figures")                                           \
    /* Files and folders ------------------------------------------------------------------------------------ */   \
    X(CannotOpen, 2, "cannot open {1}: {2}", "无法打开 {1}：{2}")                                                    \
    X(CannotRead, 2, "cannot read {1}: {2}", "无法读取 {1}：{2}")                                                    \
    X(CannotReadIt, 0, "cannot read", "无法读取")                                                                    \
    X(CannotWrite, 2, "cannot write {1}: {2}", "无法写入 {1}：{2}")                                                  \
    X(CannotWriteConsole, 1, "cannot write {1} to the console", "无法把{1}写到控制台")                               \
    X(NotAFolder, 2, "cannot use {1} as the {2}: it is not a folder", "无法把 {1} 用作{2}：它不是文件夹")            \
    X(LinkToNothing, 2, "cannot use {1} as the {2}: it is a symbolic link to nothing",                               \
      "无法把 {1} 用作{2}：它是指向不存在目标的符号链接")                                                             \
    X(CannotCreate, 3, "cannot create the {1} {2}: {3}", "无法创建{1} {2}：{3}")                                     \
    X(CannotRemoveEarlier, 3, "cannot remove the earlier {1} {2}: {3}", "无法删除先前的{1} {2}：{3}")                \
    X(CannotSync, 1, "cannot bring the reports to disk: {1}", "无法把报告写到磁盘：{1}")                             \
    X(ReportFolder, 0, "report folder", "报告文件夹")                                                                \
    X(FiguresFolder, 0, "figures folder", "插图文件夹")                                                              \
    X(AReport, 0, "report", "报告")                                                                                  \
    X(AFigure, 0, "figure", "插图")                                                                                  \
    X(SameFile, 4, "{1} {2} is the same file as {3} {4}", "{1} {2} 与{3} {4} 是同一个文件")                          \
    X(NameInFolder, 4, "{1} {2} has the name of {3} {4} in the same folder, which this run may replace",             \
      "{1} {2} 与同一文件夹中{3} {4} 的文件同名，本次运行可能替换它")                                                 \
    X(TheInput, 0, "the input", "输入文件")                                                                          \
    X(TheBookInformation, 0, "the book information", "计算书信息文件")                                               \
    X(TheBook, 0, "the book", "计算书")                                                                              \
    X(TheReportFile, 0, "the report file", "报告文件")                                                               \
    X(AReportOfReportDir, 0, "a report of --report-dir", "--report-dir 的报告")                                      \
    X(AFigureOfFigures, 0, "a figure of --figures", "--figures 的插图")                                              \
    /* Reading the input ------------------------------------------------------------------------------------ */   \
    X(ReadAs, 2, "{1} read as {2}", "{1} 按 {2} 读取")                                                               \
    X(WithByteOrderMark, 1, "{1} with byte-order mark", "带字节顺序标记的 {1}")                                      \
    X(AsciiOnly, 1, "{1} (ASCII only)", "{1}（只有 ASCII 字符）")                                                    \
    X(AsciiEither, 0, "ASCII (the same in UTF-8 and GBK)", "ASCII（UTF-8 与 GBK 相同）")                             \
    X(NotLikeLinesBefore, 1, "the text is not {1} like the lines before it", "文本不是与前面各行一样的 {1}")         \
    X(NeitherUtf8NorGbk, 0, "the text is neither UTF-8 nor GBK (GB18030)", "文本既不是 UTF-8 也不是 GBK（GB18030）") \
    X(NotLikeTheRest, 1, "the text is not {1} like the rest of the file", "文本不是与文件其余部分一样的 {1}")        \
    X(HoldsNul, 1, "{1} holds a NUL character", "{1} 中有空字符（NUL）")                                            \
    X(HoldsControl, 2, "{1} holds the control character {2}", "{1} 中有控制字符 {2}")                                \
    X(Strict, 1, "{1} (--strict)", "{1}（--strict）")                                                                \
    X(LineTooLong, 2, "the line is {1} long; a line may hold at most {2}", "该行长 {1}；一行最多 {2}")               \
    X(OneByte, 0, "1 byte", "1 字节")                                                                                \
    X(Bytes, 1, "{1} bytes", "{1} 字节")                                                                             \
    X(QuotedIntoLongLine, 0, "a quoted field opened here runs into a line that is too long",                         \
      "此处开始的带引号字段延伸到一个过长的行")                                                                       \
    X(HeaderTooLong, 0, "the header line is too long", "标题行过长")                                                 \
    X(SeparatedBy, 2, "note: {1}: cells are separated by {2}", "提示：{1}：单元格以 {2} 分隔")                       \
    X(QuotedNotClosedWithin, 2,                                                                                      \
      "a quoted field opened here is not closed within {1} lines or {2}; the lines after this one are read without " \
      "it",                                                                                                          \
      "此处开始的带引号字段在 {1} 行或 {2} 之内没有结束；其后各行不算在其中，另行读取")                               \
    X(QuotedNotClosedAtEnd, 0,                                                                                       \
      "a quoted field opened here is not closed by the end of the input; the lines after this one are read without " \
      "it",                                                                                                          \
      "此处开始的带引号字段到输入结束都没有结束；其后各行不算在其中，另行读取")                                       \
    X(NoHeaderRow, 0, "no header row", "没有标题行")                                                                 \
    X(QuotedNotClosed, 0, "a quoted field is not closed", "带引号的字段没有结束")                                    \
    X(TextAfterQuote, 0, "text after the closing quote of a field", "字段的结束引号之后还有文本")                    \
    X(ObjectEndsEarly, 1, "not valid JSON: the object ends early, after byte {1} (the text is cut short)",           \
      "不是有效的 JSON：对象在第 {1} 字节后提前结束（文本被截断）")                                                  \
    X(ObjectNotUtf8, 1, "not valid JSON: not UTF-8 text at byte {1}", "不是有效的 JSON：第 {1} 字节处不是 UTF-8 文本") \
    X(ObjectNul, 1, "a NUL byte at column {1}", "第 {1} 列有空字符（NUL）")                                          \
    X(ObjectNotJson, 1, "not valid JSON: {1}", "不是有效的 JSON：{1}")                                               \
    X(ObjectNotAnObject, 1, "expected a JSON object, got {1}", "应为一个 JSON 对象 {…}，这一行是{1}")                \
    X(InfoNotUtf8, 1, "the book information is not UTF-8 (byte {1}; a file saved as GBK/ANSI, say): save it as UTF-8", \
      "计算书信息不是 UTF-8 文本（第 {1} 字节；例如文件存成了 GBK/ANSI）：请以 UTF-8 保存")                         \
    X(InfoNotObject, 0, "the book information is not a JSON object", "计算书信息不是一个 JSON 对象")                 \
    X(InfoKeyTwice, 1, "the key {1} is given twice", "键 {1} 出现了两次")                                            \
    X(InfoNotText, 1, "{1} must be a text", "{1} 应为文本（带引号）")                                                \
    X(InfoBasisNotTexts, 0, "\"basis\" must be a list of texts", "\"basis\" 应为文本的列表")                       \
    X(InfoUnknownKey, 1, "unknown key {1} (known: project, number, firm, design, check, review, approve, basis)",     \
      "未知的键 {1}（可用的键：project、number、firm、design、check、review、approve、basis）")                      \
    X(InfoControl, 1, "{1} holds a control character (a line break, a NUL, a direction mark); give one line of text", \
      "{1} 中有控制字符（换行、NUL、方向标记）；请只写一行文本")                                                      \
    X(InfoTooLong, 3, "{1} is {2} characters long; at most {3} fit its place in the book",                           \
      "{1} 长 {2} 个字符；计算书中它的位置最多容纳 {3} 个")                                                           \
    X(Column, 1, "column {1}: ", "列 {1}：")                                                                         \
    X(Key, 1, "key {1}: ", "键 {1}：")                                                                               \
    X(NeitherEntryNorPosition, 2, "{1} is neither an entry of the list ({2}) nor a 32-bit integer position",         \
      "{1} 既不是列表中的一项（{2}），也不是 32 位整数的位置")                                                        \
    X(NotTrueOrFalse, 1, "{1} is not true or false", "{1} 不是 true 或 false")                                       \
    X(UnknownColumn, 1, "unknown column {1}", "未知的列 {1}：它不是本程序的输入")                                     \
    X(ColumnTwice, 1, "column {1} appears twice", "列 {1} 出现了两次")                                               \
    X(HeaderAgain, 0, "note: the header row again; skipped", "提示：又是标题行，已跳过")                             \
    X(RowWidth, 2, "the row has {1}, the header {2}", "该行有 {1}，标题行有 {2}")                                    \
    X(OneField, 0, "1 field", "1 个单元格")                                                                          \
    X(Fields, 1, "{1} fields", "{1} 个单元格")                                                                       \
    X(DecimalComma, 3, "{1}{2} is read with a decimal comma, as {3}", "{1}{2} 按小数逗号读作 {3}")                   \
    X(NumberInPart, 3, "warning: {1}{2} is not a whole number text; it is read as {3}",                              \
      "警告：{1}{2} 不全是数字，读作 {3}")                                                                            \
    X(PositionNoEntry, 2, "note: {1}position {2} is no entry of the list", "提示：{1}位置 {2} 不是列表中的一项")     \
    X(PositionIsEntry, 3,                                                                                            \
      "note: {1}position {2} is \"{3}\"; give the entry's text, which keeps its meaning when the list gains an "     \
      "entry",                                                                                                       \
      "提示：{1}位置 {2} 是“{3}”；请写该项的文本，列表增加项时它的含义不变")                                         \
    /* A calculation that stopped --------------------------------------------------------------------------- */   \
    X(DivisionByZero, 1, "division by zero in {1}", "计算 {1} 时除数为零")                                           \
    X(InvalidOperation, 1, "invalid operation in {1}", "计算 {1} 时出现无效运算（如 0/0，或取整超出整数范围）")      \
    X(Overflow, 1, "overflow in {1}", "计算 {1} 时数值溢出")                                                         \
    X(CannotWriteOrRead, 1, "cannot write or read \"{1}\"", "报告文件“{1}”无法写入或读取")                           \
    X(FileCannotWriteOrRead, 1, "cannot write or read \"{1}\"", "文件“{1}”无法写入或读取")                          \
    X(PdfNotStarted, 0, "cannot start the PDF", "无法开始写 PDF")                                                    \
    X(PrinterNotStarted, 0, "cannot start the printer", "无法启动打印机")                                            \
    X(PageNotPng, 1, "cannot encode page {1} as PNG", "无法把第 {1} 页编码为 PNG")                                   \
    X(FigureNotPng, 1, "cannot encode the figure {1} as PNG", "无法把图 {1} 编码为 PNG")                             \
    X(Because, 2, "{1}: {2}", "{1}；原因：{2}")                                                                      \
    X(Cause, 2, "{1}; cause: {2}", "{1}；原因：{2}")                                                                 \
    X(Causes, 2, "{1}; causes: {2}", "{1}；原因（其中任一项）：{2}")                                                 \
    X(InputsBehind, 2, "{1}; inputs: {2}", "{1}；请检查以下输入数据：{2}")                                          \
    X(ListSeparator, 0, ", ", "、")

// One enumerator per catalogue entry, in list order from 0, so the values run without gaps and
// match the table's rows. The 16-bit underlying type bounds the list to 65536 messages. Adding a
// message to KARVELO_MESSAGES adds both its enumerator and its row, so the two cannot drift apart.
enum class Message : std::uint16_t {
// Keeps only the first argument of each entry and drops the count and both texts. The #undef that
// follows keeps this helper name from clashing with any other expansion of the list.
#define KARVELO_MESSAGE_ID(name, values, english, chinese) name,
    KARVELO_MESSAGES(KARVELO_MESSAGE_ID)
#undef KARVELO_MESSAGE_ID
};

// One row of the catalogue. Every field is set from an enumerator, a stringized name, an integer
// literal or string literals, so rows can be constexpr and their string_views never dangle. Rows
// are read through EntryOf or MessageCatalogue; nothing shown here changes them.
struct MessageEntry {
    // Equals the Message whose underlying value is this row's position in the table. A pass over
    // MessageCatalogue() therefore meets the ids in ascending order.
    Message id;
    // The enumerator's own spelling, such as "CannotOpen". Say puts it in the logic_error it
    // throws when a message is given the wrong number of values.
    std::string_view name;
    // The count Say requires its argument list to match exactly. Entries declared 0, such as
    // ListSeparator, take no values, while SameFile takes 4, filling {1}…{4}. Filled only
    // recognises single digits, so a count above 9 could never be filled.
    std::size_t placeholders;  // {1} … {placeholders}, each in both texts
    // Each text is filled on its own with the same values, each in its own language. The two may
    // order or word things differently around the same numbers. Because reads "{1}: {2}" in
    // English but "{1}；原因：{2}" in Chinese, and Cause has that same Chinese wording with a
    // different English one.
    std::string_view english, chinese;
};

// The whole catalogue, in the order of Message.
std::span<const MessageEntry> MessageCatalogue();

// Constant-time lookup into the static table. The reference it returns stays valid for the whole
// run.
const MessageEntry& EntryOf(Message id);

// `pattern` with each {n} replaced by values[n - 1] (1 ≤ n ≤ 9).
std::string Filled(std::string_view pattern, const std::vector<std::string>& values);

// The placeholder numbers `pattern` uses, each once, in ascending order.
std::vector<int> PlaceholdersOf(std::string_view pattern);

}  // namespace karvelo
