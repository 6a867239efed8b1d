#include "console/output.hpp"

#include <cstring>

#include "console/failures.hpp"
#include "platform/platform.hpp"

namespace pelmo14 {

Text_File Standard_Out{nullptr, 1};
Text_File Standard_Err{nullptr, 1};
Text_File* Current_Out = nullptr;

namespace {

void Terminate_Line(Text_File& File)
{
    if (File.Column != 1) {
        New_Line(File, 1);
    }
}

void Close(Text_File& File)
{
    if (Current_Out == &File) {
        Current_Out = nullptr;
    }
    Terminate_Line(File);
}

} // namespace

void Initialize_Standard_Files()
{
    Standard_Err = Text_File{stderr, 1};
    Standard_Out = Text_File{stdout, 1};
    Current_Out = &Standard_Out;
    Make_Unbuffered(Standard_Out);
    Make_Unbuffered(Standard_Err);
}

void Close_Standard_Files()
{
    // Standard error first: it has no open line, since the failure report
    // goes past it. Standard output's line end, which can fail, comes last.
    Close(Standard_Err);
    Close(Standard_Out);
}

// setvbuf fails only for a mode or size it does not know, or once the stream
// has been used; it runs before any output, with _IONBF, so its result
// says nothing.
void Make_Unbuffered(Text_File& File)
{
    (void)std::setvbuf(File.Stream, nullptr, _IONBF, 0);
}

void Write_Buf(Text_File& File, const char* Bytes, std::size_t Count)
{
    if (Count == 0) {
        return;
    }
    // The whole block as one element: one write of it all, or a failure.
    if (platform::Write_Block(Bytes, Count, File.Stream) != 1) {
        throw Device_Error(PELMO14_TAG);
    }
}

void Putc(int Character, Text_File& File)
{
    if (platform::Write_Char(Character, File.Stream) == EOF) {
        throw Device_Error(PELMO14_TAG);
    }
}

void Put(Text_File& File, std::string_view Item)
{
    Write_Buf(File, Item.data(), Item.size());
    File.Column += Item.size();
}

void Put_Line(Text_File& File, std::string_view Item)
{
    // A text of up to Line_Buffer_Length characters leaves together with its
    // line end.
    if (Item.size() > Line_Buffer_Length) {
        const std::size_t Head = Item.size() - Line_Buffer_Length;
        // The first Head bytes, counted: nothing reads up to a terminator.
        Write_Buf(File, Item.data(), Head); // NOLINT(bugprone-suspicious-stringview-data-usage)
        Item.remove_prefix(Head);
    }
    char Line[Line_Buffer_Length + 1];
    std::memcpy(Line, Item.data(), Item.size());
    Line[Item.size()] = '\n';
    Write_Buf(File, Line, Item.size() + 1);
    File.Column = 1;
}

void New_Line(Text_File& File, int Spacing)
{
    if (Spacing < 1) {
        throw Constraint_Error(PELMO14_TAG);
    }
    for (int K = 0; K < Spacing; ++K) {
        Putc('\n', File);
    }
    File.Column = 1;
}

void Put(Text_File& File, std::int32_t Item, int Width, int Base)
{
    if (Width < 0 || Width > Max_Field || Base < 2 || Base > 16) {
        throw Constraint_Error(PELMO14_TAG);
    }
    char Image[Max_Field];
    int Position = 0;
    Set_Image_Width_Integer(Item, Width, Base, Image, Position);
    Put(File, std::string_view(Image, static_cast<std::size_t>(Position)));
}

void Put(std::string_view Item)
{
    Put(*Current_Out, Item);
}

void Put_Line(std::string_view Item)
{
    Put_Line(*Current_Out, Item);
}

void New_Line(int Spacing)
{
    New_Line(*Current_Out, Spacing);
}

void Put(std::int32_t Item, int Width, int Base)
{
    Put(*Current_Out, Item, Width, Base);
}

} // namespace pelmo14
