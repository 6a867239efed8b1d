#include "console/output.hpp"

#include <cstring>

#include "console/failures.hpp"
#include "platform/platform.hpp"

namespace pelmo14 {

Text_File Standard_Out{nullptr, 1};
Text_File Standard_Err{nullptr, 1};
Text_File* Current_Out = nullptr;

namespace {

// The files to close at the end of the run, in order of registration.
Text_File* Registered[2];
int Registered_Count = 0;

void Register(Text_File& File)
{
    Registered[Registered_Count++] = &File;
}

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
    --Registered_Count;
}

} // namespace

void Initialize_Standard_Files()
{
    Standard_Err = Text_File{stderr, 1};
    Standard_Out = Text_File{stdout, 1};
    Current_Out = &Standard_Out;
    Registered_Count = 0;
    Register(Standard_Out);
    Register(Standard_Err);
    Make_Unbuffered(Standard_Out);
    Make_Unbuffered(Standard_Err);
}

void Close_Standard_Files()
{
    while (Registered_Count > 0) {
        Close(*Registered[Registered_Count - 1]);
    }
}

void Make_Unbuffered(Text_File& File)
{
    std::setvbuf(File.Stream, nullptr, _IONBF, 0);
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
    // A text of up to 512 characters leaves together with its line end.
    if (Item.size() > Line_Buffer_Length) {
        const std::size_t Head = Item.size() - Line_Buffer_Length;
        Write_Buf(File, Item.data(), Head);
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

void Put_Item(Text_File& File, std::string_view Image)
{
    Put(File, Image);
}

void Put(Text_File& File, std::int32_t Item, int Width, int Base)
{
    if (Width < 0 || Width > Max_Field || Base < 2 || Base > 16) {
        throw Constraint_Error(PELMO14_TAG);
    }
    char Image[Max_Field];
    int Position = 0;
    if (Base != 10) {
        Set_Image_Based_Integer(Item, Base, Width, Image, Position);
    } else if (Width == 0) {
        Set_Image_Integer(Item, Image, Position);
    } else {
        Set_Image_Width_Integer(Item, Width, Image, Position);
    }
    Put_Item(File, std::string_view(Image, static_cast<std::size_t>(Position)));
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
