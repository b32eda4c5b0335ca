-- Links between the guide's pages name their Markdown files; the offline
-- guide has HTML pages in their place. A page's title is its first heading.
local function html_target(target)
  if target:match("^%a[%w+.-]*:") or target:match("^#") then return target end
  local path, anchor = target:match("^([^#]*)(#?.*)$")
  if path:match("%.md$") then return path:gsub("%.md$", ".html") .. anchor end
  return target
end

function Link(link)
  link.target = html_target(link.target)
  return link
end

function Pandoc(doc)
  if doc.meta.title == nil and doc.meta.pagetitle == nil then
    for _, block in ipairs(doc.blocks) do
      if block.t == "Header" then
        doc.meta.pagetitle = pandoc.utils.stringify(block)
        break
      end
    end
  end
  return doc
end
